#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "util/xml/abstract_xml_document_handler.h"

namespace kalvo::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Checks the encoding that a document's XML declaration names.
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    /// With an empty `expectedEncoding` nothing is checked.
    explicit XmlEncodingHandler(std::string_view expectedEncoding) : expectedEncoding_(expectedEncoding) {}

    /// Throws `WrongEncodingException` when the two names differ in more than case and surrounding whitespace.
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* actualEncoding) override;

    /// The name that was checked, as the document writes it; "UTF-8" when none was.
    const std::string& getDeclaredEncoding() const { return declaredEncoding_; }

    /// Whether the declaration named an encoding, checked or not.
    bool isDeclared() const { return declared_; }

private:
    std::string expectedEncoding_;
    std::string declaredEncoding_ = "UTF-8";
    bool declared_ = false;
};

}  // namespace kalvo::util::xml
