/*
 * Compares the encoding named in the XML declaration with the expected one and reports a
 * difference by an exception, which `XmlParseContext::run` turns into an error of the kind
 * `Encoding`.
 */
#include "util/xml/xml_encoding_handler.h"

#include "util/text/characters.h"
#include "util/text/trim.h"
#include "util/text/utf8.h"

namespace kalvo::util::xml {

void XmlEncodingHandler::XMLDecl(const XMLCh* /*version*/, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* /*actualEncoding*/) {
    // A declaration without an encoding may arrive as null or as empty text.
    declared_ = encoding != nullptr && *encoding != u'\0';
    if (!declared_ || expectedEncoding_.empty()) {
        return;
    }
    // Stored before the comparison, so that the name can still be read after the exception.
    declaredEncoding_ = toUtf8(encoding);
    if (compareIgnoreCase(trimView(declaredEncoding_), trimView(expectedEncoding_)) != 0) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + '"');
    }
}

}  // namespace kalvo::util::xml
