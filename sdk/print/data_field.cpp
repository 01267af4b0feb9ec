/*
 * Takes over the contents of fields and items, and answers a path's last segment as a view but a
 * property as a copy.
 */
#include "sdk/print/data_field.h"

#include <algorithm>

namespace kalvo::print2 {

DataField::DataField(Content content) : content_(std::move(content)) {}

std::string_view DataField::getBareIdentifier() const {
    const std::string_view path = content_.identifier;
    const auto slash = path.rfind('/');
    // "A/B" and "B" both give "B", "A/" gives an empty view; the view must not outlive the field.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> AbstractDataItem::getProperty(std::string_view key) const {
    const auto properties = getProperties();
    // The first of equal names decides, even when it holds a number or bool and so yields nothing.
    const auto found = std::ranges::find(properties, key, &Property::name);
    const auto* text = found == properties.end() ? nullptr : std::get_if<std::string>(&found->value);
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

DataItem::DataItem(std::string id, std::vector<Property> properties)
    : id_(std::move(id)), properties_(std::move(properties)) {}

DataItemDataField::DataItemDataField(Content content, bool hasUntersachbereich, BaseIntrusivePtr<AbstractDataItem> item)
    : DataField(std::move(content)), hasUntersachbereich_(hasUntersachbereich), item_(std::move(item)) {}

}  // namespace kalvo::print2
