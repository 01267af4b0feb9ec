#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/core/ident/index.h"

// The constant tables by which a rule set describes its data kind. The meta data that are built from them point into
// them, so the tables and all they refer to must outlive those.

namespace durvanrules_39_0 {

/// For a limit that a table leaves open.
inline constexpr Index notGiven = -1;

/// The year of dates without one, in a data kind that has no assessment year.
inline constexpr int yearWithoutVZ = 2000;

/// A format record with its letter; see runtime/core/formats/field_format.h.
struct FieldFormat;

/// Sachbereich and Kennzahl: the number under which the tax administration files a field's value.
struct SbKzBeschreibung {
    std::string_view sachbereich{};
    std::string_view kennzahl{};
};

/// The Sachbereich and Kennzahl of one instance of a field that repeats.
struct IndexedSbKz {
    std::array<Index, 5> indexes{};  ///< One after the other for the levels whose maximum exceeds 1.
    SbKzBeschreibung sbKz{};
};

/// What sets a few fields apart from the ordinary ones. Fields that are alike in it share one object.
struct FieldTraits {
    /// The instances of the form part in which the field must be given, 0 for every instance: whatever the declaration
    /// holds ("Pflichtfeld"), and once it holds the form part ("VordruckPflichtfeld").
    std::span<const std::uint32_t> mandatoryIn{};
    std::span<const std::uint32_t> formMandatoryIn{};

    /// "J" and "P" mark fields that the processing fills in and a declaration must not deliver.
    std::string_view insertedMark{};
    /// The field is left out of a written declaration.
    bool transient = false;
    bool firstPage = false;
    bool global = false;
    bool explicitlyMandatory = false;
    /// The field's value is the key of its container's instance.
    bool indexField = false;

    std::string_view specialPrint{};
    /// The last segment of the path, where it is not the field's id.
    std::string_view name{};
    /// The caption on a screen, where it is not the printed one.
    std::string_view screenLabel{};

    std::span<const IndexedSbKz> indexedSbKz{};
    /// The path of the enumeration field whose value chooses among `indexedSbKz`.
    std::string_view sbKzIndexField{};
    /// The levels, counted from 0, on which every instance has the Kennzahl of the first.
    std::span<const Index> sbKzRepetitionLevels{};
};

inline constexpr FieldTraits ordinaryField{};

/// One field. Its number is its position counted over all field tables; its path is its table's container and its id.
struct MetaFeldBeschreibung {
    std::string_view id{};  ///< The unique name.
    const FieldFormat* format = nullptr;
    Index maxRows = 1;
    SbKzBeschreibung sbKz{};      ///< Empty for a field without a Kennzahl.
    std::string_view line = "0";  ///< The line of the printed form, "0" for none.
    const FieldTraits* traits = &ordinaryField;
    std::string_view label{};  ///< The caption on the printed form.
};

/// Fields that lie directly in one container.
struct FieldTable {
    std::string_view containerPath{};
    std::span<const MetaFeldBeschreibung> fields{};
};

/// A form part (a path of one segment) or a group inside one.
struct MetaContainerBeschreibung {
    std::string_view path{};
    Index maxIndex = 0;                ///< 0: the container adds no index level to its fields.
    Index maxUsb = notGiven;           ///< The highest sub-area number.
    std::string_view indexFields{};    ///< Names or paths, separated by commas.
    std::string_view usbIndexField{};  ///< Form parts only: the path of the field that names the sub-area.
};

/// A field that a rule refers to.
struct ReferenzBeschreibung {
    std::int32_t fieldNumber = 0;
    std::string_view indexes{};  ///< Separated by commas.
    Index number = noLevel;
    std::string_view semanticIndex{};
    const ReferenzBeschreibung* nested = nullptr;  ///< The field that gives the semantic index when no text does.
};

struct MetaRegelBeschreibung {
    std::string_view name{};
    std::string_view path{};
    std::string_view fehlercode{};
    std::string_view fehlertext{};
    std::string_view regelart{};
    std::span<const ReferenzBeschreibung> references{};
    std::string_view fehlerfeld{};  ///< Path or unique name of the reported field.
};

enum class SortOrder { Ascending = 0, Descending = 1 };

/// The fields by which the instances of a group are sorted, the most significant first.
struct SortInfoBeschreibung {
    struct Key {
        std::string_view fieldName{};
        SortOrder order = SortOrder::Ascending;
    };

    std::string_view groupPath{};
    std::span<const Key> keys{};
};

/// The properties of a data kind; each answers the key of the same name.
struct MetaDatenartBeschreibung {
    std::string_view zvVersion{};
    char dezimaltrenner = ',';
    bool istUebernahmedatenart = false;  ///< The data kind is the target of a take-over.
    bool istQuelldatenart = false;       ///< The data kind is a source of a take-over.
    std::span<const std::string_view> applikationsBedingungen{};
    std::span<const SortInfoBeschreibung> sortInfo{};
    std::string_view datenart{};
    std::string_view langName{};
    int vz = 0;  ///< The assessment year, 0 for none.
    int vzFuerDatumsErgaenzung = yearWithoutVZ;
    std::string_view appVersion{};
    std::string_view anwendung{};
    std::string_view version{};
    std::string_view branchUrsprung{};
    bool vzBasiert = false;
    Index maxAnzahlUsb = notGiven;
    std::string_view zvServletname{};
    std::string_view zvHostname{};
    bool feldnamenEindeutig = false;
    bool teilgenerierung = false;
    bool mitOberflaeche = false;
    bool jahressteuer = false;
    bool eXmlRootGroupLevelAsRoot = false;
    std::string_view eXmlRootElementName{};
    std::string_view eXmlSchemaSpecificationVersion{};
    std::string_view dvlNamespace{};
    std::string_view anhaengeVersion{};
    std::string_view anhaengeNamespace{};
};

}  // namespace durvanrules_39_0
