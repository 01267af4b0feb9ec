#pragma once

#include <stdexcept>
#include <string>

#include "plugin/result/result_collection.h"
#include "sdk/plugin/host_services.h"
#include "sdk/plugin/vorgang.h"

namespace kalvo::zub2 {

/// The incoming result document cannot be read.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The errors and hints of a result document in UTF-8; none for the empty text. Logs and throws `XmlError`.
ZubResultCollection readResultDocument(const std::string& text);

/// The document KalvoBearbeiteVorgang: the findings that the request wants, up to the limits of the host's settings,
/// or Erfolg when that leaves none.
std::string writeResultDocument(iface::IHostContext* context, const iface::IVorgangParameter& parameters,
                                const ZubResultCollection& results);

}  // namespace kalvo::zub2
