#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/print/base_object.h"

namespace kalvo::print2 {

/// One value of the data block, with what is needed to print it.
class KALVO_SDK_API DataField : public BaseObject {
public:
    struct Content {
        std::string identifier{};  ///< The field's path.
        std::string value{};
        std::string formatName{};  ///< The field's type, which is also the name of a predefined type.
        std::string format{};      ///< The format text of a number, or the pattern of a date.
        std::int32_t decimals = 0;
        std::string sachbereich{};  ///< Empty for none.
        std::string kennzahl{};     ///< Empty for none.
        std::optional<std::int32_t> mzi{};
    };

    explicit DataField(Content content);

    const std::string& getIdentifier() const { return content_.identifier; }
    /// The identifier without its path.
    std::string_view getBareIdentifier() const;
    const std::string& getValue() const { return content_.value; }
    const std::string& getFormatName() const { return content_.formatName; }
    const std::string& getFormat() const { return content_.format; }
    std::int32_t getDecimals() const { return content_.decimals; }
    bool hasSachbereich() const { return !content_.sachbereich.empty(); }
    const std::string& getSachbereich() const { return content_.sachbereich; }
    bool hasKennzahl() const { return !content_.kennzahl.empty(); }
    const std::string& getKennzahl() const { return content_.kennzahl; }
    /// The multi-line index: the row that the value stands in.
    std::optional<std::int32_t> getMzi() const { return content_.mzi; }

private:
    Content content_;
};

/// A data item as a list of named properties.
class KALVO_SDK_API AbstractDataItem : public BaseObject {
public:
    struct Property {
        std::string name;
        std::variant<std::string, std::int32_t, std::uint32_t, bool> value;
    };

    /// Names the item in log lines.
    virtual const std::string& getId() const = 0;
    virtual std::span<const Property> getProperties() const = 0;

    /// The text under `key`; nothing when there is no such property or it is no text.
    std::optional<std::string> getProperty(std::string_view key) const;
};

/// A data item that holds its properties.
class KALVO_SDK_API DataItem final : public AbstractDataItem {
public:
    DataItem(std::string id, std::vector<Property> properties);

    const std::string& getId() const override { return id_; }
    std::span<const Property> getProperties() const override { return properties_; }

private:
    std::string id_;
    std::vector<Property> properties_;
};

/// A field that was made from a data item.
class KALVO_SDK_API DataItemDataField final : public DataField {
public:
    DataItemDataField(Content content, bool hasUntersachbereich, BaseIntrusivePtr<AbstractDataItem> item);

    bool hasUntersachbereich() const { return hasUntersachbereich_; }
    /// May be null.
    const AbstractDataItem* getDataItem() const { return item_.get(); }

private:
    bool hasUntersachbereich_;
    BaseIntrusivePtr<AbstractDataItem> item_;
};

/// The names of the properties of a data item that stands for a field of a data block.
struct DataItemSetKalvoData2 {
    static constexpr std::string_view getPropertyFeldkennung() { return "feldkennung"; }
    static constexpr std::string_view getPropertyKennzahl() { return "kennzahl"; }
    static constexpr std::string_view getPropertyKennzahl_ignoriert() { return "kennzahl_ignoriert"; }
    static constexpr std::string_view getPropertyLfdnr_vordruck() { return "lfdnr_vordruck"; }
    static constexpr std::string_view getPropertyMzi() { return "mzi"; }
    static constexpr std::string_view getPropertySachbereich() { return "sachbereich"; }
    static constexpr std::string_view getPropertySonderdruck() { return "sonderdruck"; }
    static constexpr std::string_view getPropertyUntersachbereich() { return "untersachbereich"; }
    static constexpr std::string_view getPropertyWert() { return "wert"; }
    static constexpr std::string_view getPropertyWertlaenge() { return "wertlaenge"; }
    static constexpr std::string_view getPropertyFormat() { return "format"; }
    static constexpr std::string_view getPropertyAnzahlnachkommastellen() { return "anzahlnachkommastellen"; }
    /// Followed by the level, counted from 0.
    static constexpr std::string_view getPropertyIndex() { return "index"; }
    static constexpr std::string_view getPropertyFeldformat() { return "feldformat"; }
    static constexpr std::string_view getPropertyErste_seite_feld() { return "erste_seite_feld"; }
};

}  // namespace kalvo::print2
