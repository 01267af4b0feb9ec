#pragma once

#include <cstddef>
#include <memory>

#include "comp/kalvozub2/logging/host_access.h"

namespace kalvo::zub2 {

/// Tells the host, if it wants to know, how far one phase has come.
class ProgressReporter {
public:
    ProgressReporter(iface::IHostContext* context, iface::ProgressPhase phase, std::size_t total)
        : progress_(getHostService<iface::HostServiceId::Progress>(context)), phase_(phase), total_(total) {}

    void report(std::size_t position) const {
        if (progress_) {
            callHost([&] { progress_->report(phase_, static_cast<int>(position), static_cast<int>(total_)); });
        }
    }

    void reportEnd() const { report(total_); }

private:
    std::unique_ptr<iface::IProgress> progress_;
    iface::ProgressPhase phase_;
    std::size_t total_;
};

}  // namespace kalvo::zub2
