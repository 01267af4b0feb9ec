#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "util/xml/xml_path.h"
#include "util/xml/xml_result_set.h"
#include "util/xml/xml_value_record.h"

namespace kalvo::util::xml {

/// Is told, in document order, where the raw parts of a document lie. `path` is that of the part, and `namespaces`
/// are the declarations of its start tag.
class XmlListener {
public:
    virtual ~XmlListener() = default;

    /// Returns whether the element's attributes are wanted.
    virtual bool elementStarted(const XmlPath& path) = 0;

    /// The value is empty for an attribute that does not stand in the tag but comes from the document type.
    virtual void attributeFound(const XmlPath& path, ValueSpan value, const NamespaceMap& namespaces) = 0;

    /// `content` lies between the tags, `markup` includes them. The content of an empty-element tag lies at its end.
    virtual void elementEnded(const XmlPath& path, ValueSpan content, ValueSpan markup,
                              const NamespaceMap& namespaces) = 0;

    /// Asked after each parse step: whether the parse should stop there.
    virtual bool isDone() const = 0;
};

struct XmlParseError {
    XmlErrorKind kind = XmlErrorKind::None;
    std::string text{};
};

/// One parse of a document, which can be stopped and continued. The base of `parseXml` and `transformXml`.
class XmlParseContext {
public:
    struct Outcome {
        std::optional<XmlParseError> error{};
        std::string encoding{};
        bool encodingDeclared = false;  ///< Only the run that reads the XML declaration reports it.
    };

    XmlParseContext();
    ~XmlParseContext();

    /// Begins or continues the parse, until the listener is done or the document or an error ends it. Every run must
    /// be given the same text; only the first looks at `expectedEncoding`. Exceptions of the listener pass, and end
    /// the parse for good.
    Outcome run(std::string_view text, XmlListener& listener, std::string_view expectedEncoding);

private:
    class XmlReaderHandler;

    std::unique_ptr<XmlReaderHandler> handler_;
    std::optional<XmlParseError> error_;
};

}  // namespace kalvo::util::xml
