/*
 * Keeps one unsynchronised set of host factories for the process, all null until the first set.
 */
#include "sdk/plugin/host_services.h"

namespace kalvo::plugin2::iface {
namespace {

constinit HostFactories hostFactories;

}  // namespace

void setHostFactories(const HostFactories& factories) {
    hostFactories = factories;
}

const HostFactories& getHostFactories() {
    return hostFactories;
}

}  // namespace kalvo::plugin2::iface
