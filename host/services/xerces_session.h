#pragma once

#include <xercesc/util/PlatformUtils.hpp>

namespace kalvo::host {

/// Keeps Xerces initialised for as long as it lives; the plug-in leaves that to its host.
class XercesSession {
public:
    XercesSession() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesSession() { xercesc::XMLPlatformUtils::Terminate(); }

    XercesSession(const XercesSession&) = delete;
    XercesSession& operator=(const XercesSession&) = delete;
};

}  // namespace kalvo::host
