#pragma once

#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace kalvo_77_2017 {

/// A field as a rule names it. Which of its values is meant follows from the field table: the current partner's if
/// its form part is filed once for each partner, and the current row's if it is a column of a table.
class Field {
public:
    /// No field: a gap in a field map, which no rule may read.
    constexpr Field() = default;
    /// A field of a form, by its seven-digit id.
    constexpr Field(int id) : id_(id) {}
    /// A field of the header data, by its element name.
    constexpr Field(const char* element) : element_(element) {}

    constexpr explicit operator bool() const { return id_ != 0 || !element_.empty(); }
    constexpr bool meansAllRows() const { return meansAllRows_; }

    /// The name under which the field table holds the field.
    std::string uniqueName() const { return element_.empty() ? std::to_string(id_) : std::string(element_); }

    friend constexpr Field allRows(Field column);

    friend constexpr bool operator<(const Field& a, const Field& b) {
        return std::tie(a.id_, a.meansAllRows_, a.element_) < std::tie(b.id_, b.meansAllRows_, b.element_);
    }

private:
    int id_ = 0;
    bool meansAllRows_ = false;
    std::string_view element_;
};

/// The values of all rows of a column, in place of the current row's.
constexpr Field allRows(Field column) {
    column.meansAllRows_ = true;
    return column;
}

/// What a list of fields can be put together from: a field, or an array, vector or list of fields.
template <typename Part>
concept FieldsPart =
    std::is_convertible_v<const Part&, Field> || std::is_convertible_v<const Part&, std::span<const Field>>;

/// An ordered list of fields. A parameter of this type takes one field, an array of fields, or several of both in
/// braces.
class Fields {
public:
    template <FieldsPart... Parts>
    Fields(const Parts&... parts) {
        (append(parts), ...);
    }

    void append(Field field);
    void append(std::span<const Field> fields);

    const Field* begin() const { return fields_.data(); }
    const Field* end() const { return fields_.data() + fields_.size(); }

private:
    std::vector<Field> fields_;
};

}  // namespace kalvo_77_2017
