#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/xml_parse_context.h"
#include "util/xml/xml_query_node.h"

namespace kalvo::util::xml {

/// Keeps the values that a query asks for, and tells the parse when it may stop.
class ValueCollector : public XmlListener {
public:
    /// `text` is the document. Throws `boost::bad_lexical_cast` for a path with a malformed index.
    ValueCollector(std::string_view text, const XmlQueryNode& query, std::string_view stopPath);

    ValueCollector(const ValueCollector&) = delete;
    ValueCollector& operator=(const ValueCollector&) = delete;

    /// Wants the attributes only when some path of the query can match one.
    bool elementStarted(const XmlPath& path) override;
    void attributeFound(const XmlPath& path, ValueSpan value, const NamespaceMap& namespaces) override;
    void elementEnded(const XmlPath& path, ValueSpan content, ValueSpan markup,
                      const NamespaceMap& namespaces) override;
    bool isDone() const override { return done_; }

    /// A record for each child of the query's root; none when nothing matched. Ends the collector's use.
    XmlValueRecord::Row takeColumns();

private:
    /// A query node, and where its values go.
    struct QueryMatchNode {
        QueryMatchNode(const XmlQueryNode& query, XmlPath absolutePath, QueryMatchNode* parentNode,
                       std::size_t columnInParent);

        bool isFull() const { return kept >= limit; }
        bool allLimitsReached() const;
        bool hasLimitsThroughout() const;
        bool canMatchAttributes() const;  ///< Whether this node's path, or one below it, can.
        XmlValueRecord& ensureRecord();
        void endOccurrence();

        XmlPath path;
        std::shared_ptr<const std::string> key;
        std::size_t limit;
        QueryMatchNode* parent;
        std::size_t column;
        std::vector<std::unique_ptr<QueryMatchNode>> children;

        std::size_t kept = 0;              ///< The values kept within the parent's present occurrence.
        XmlValueRecord* record = nullptr;  ///< Null until needed. Its last row is that of the present occurrence.
    };

    struct Occurrence {
        const XmlPath& path;
        ValueSpan value;
        ValueSpan outerSpan;
        const NamespaceMap& namespaces;
    };

    void offer(const Occurrence& occurrence);
    static bool collectValue(QueryMatchNode& node, const Occurrence& occurrence);
    static bool keep(QueryMatchNode& node, const Occurrence& occurrence);

    ValueSpan attributeOuterSpan_;
    XmlPath stopPath_;
    XmlValueRecord rootRecord_;
    QueryMatchNode root_;
    bool stopWhenAllFound_;
    bool wantsAttributes_;
    bool done_ = false;
};

}  // namespace kalvo::util::xml
