#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/api/meta_container.h"
#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/api/meta_entity.h"
#include "runtime/core/api/meta_feld.h"

namespace durvanrules_39_0 {

class IDaten;
class IIdentifier;
class MetaLokalePflichtInfo;

/// A reader and a writer of its own that a data kind may carry. The runtime only owns them.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;
};

class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
};

/// The meta data of a data kind: its properties, and the way to its containers, fields and rules.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    static constexpr MetaKey<std::string> KEY_Datenart{"Datenart"};
    static constexpr MetaKey<std::string> KEY_LangName{"LangName"};
    static constexpr MetaKey<std::string> KEY_VZ{"VZ"};
    static constexpr MetaKey<std::string> KEY_AppVersion{"AppVersion"};
    static constexpr MetaKey<boost::posix_time::ptime> KEY_VZFuerDatumsErgaenzung{"VZFuerDatumsErgaenzung"};
    static constexpr MetaKey<std::string> KEY_Anwendung{"Anwendung"};
    static constexpr MetaKey<std::string> KEY_Version{"Version"};
    static constexpr MetaKey<std::string> KEY_ZVVersion{"ZVVersion"};
    static constexpr MetaKey<std::string> KEY_BranchUrsprung{"BranchUrsprung"};
    static constexpr MetaKey<char> KEY_Dezimaltrenner{"Dezimaltrenner"};
    static constexpr MetaKey<bool> KEY_VZbasiert{"VZbasiert"};
    /// The form parts, in table order.
    static constexpr MetaKey<std::vector<const IMetaContainer*>> KEY_ContainerListe{"ContainerListe"};
    static constexpr MetaKey<std::set<std::string>> KEY_ApplikationsBedingungen{"ApplikationsBedingungen"};
    static constexpr MetaKey<Index> KEY_MaxAnzahlUSB{"MaxAnzahlUSB"};
    static constexpr MetaKey<std::string> KEY_ZVServletname{"ZVServletname"};
    static constexpr MetaKey<std::string> KEY_ZVHostname{"ZVHostname"};
    static constexpr MetaKey<bool> KEY_Feldnamen_Eindeutig{"Feldnamen_Eindeutig"};
    static constexpr MetaKey<bool> KEY_MitOberflaeche{"MitOberflaeche"};
    static constexpr MetaKey<bool> KEY_Teilgenerierung{"Teilgenerierung"};
    static constexpr MetaKey<bool> KEY_Jahressteuer{"Jahressteuer"};
    static constexpr MetaKey<std::vector<MetaLokalePflichtInfo>> KEY_AdditivPflichtfeld{"AdditivPflichtfeld"};
    static constexpr MetaKey<const IXMLReader*> KEY_XMLReader{"XMLReader"};
    static constexpr MetaKey<const IXMLWriter*> KEY_XMLWriter{"XMLWriter"};
    static constexpr MetaKey<SortInfo> KEY_SortInfo{"SortInfo"};
    /// Whether any container names index fields.
    static constexpr MetaKey<bool> KEY_IndexFields{"IndexFields"};
    static constexpr MetaKey<bool> KEY_eXMLRootGroupLevelAsRoot{"eXMLRootGroupLevelAsRoot"};
    static constexpr MetaKey<std::string> KEY_eXMLRootElementName{"eXMLRootElementName"};
    static constexpr MetaKey<std::string> KEY_eXMLSchemaSpecificationVersion{"eXMLSchemaSpecificationVersion"};
    static constexpr MetaKey<std::string> KEY_DVLNamespace{"DVLNamespace"};
    static constexpr MetaKey<std::string> KEY_AnhaengeVersion{"AnhaengeVersion"};
    static constexpr MetaKey<std::string> KEY_AnhaengeNamespace{"AnhaengeNamespace"};

    /// Lookups. Each takes one std::string and answers null when it finds nothing: a container by path, a field by path
    /// or unique name, a field by unique name alone, a rule by path or name.
    static constexpr MetaKey<const IMetaContainer*> KEY_MetaContainer{"MetaContainer"};
    static constexpr MetaKey<const IMetaFeld*> KEY_MetaFeld{"MetaFeld"};
    static constexpr MetaKey<const IMetaFeld*> KEY_MetaFeldUnique{"MetaFeldEindeutig"};
    static constexpr MetaKey<const IMetaRegel*> KEY_MetaRegel{"MetaRegel"};

    /// The fields that must be given beside the present ones (a std::set<const IIdentifier*>). The caller deletes the
    /// identifiers of the answer. Never throws; a question that has no answer gives no value.
    static constexpr MetaKey<std::set<const IIdentifier*>> KEY_PflichtFelder{"PflichtFelder"};
    /// Parameters: IDaten* (made with `new`), IErgebnis* and optionally ILogger*. An answer other than the given data
    /// is a sorted copy that belongs to the caller; the given data are then deleted.
    static constexpr MetaKey<const IDaten*> KEY_SortedData{"SortedData"};

    /// The take-over of data from a source data kind into its target. The types are those of meta_zuordnung.h.
    static constexpr std::string_view KEY_QuellDatenarten = "QuellDatenarten";
    static constexpr MetaKey<const IMetaDatenartVZApp*> KEY_ZielDatenart{"ZielDatenart"};
    static constexpr std::string_view KEY_ZuordnungReferenzierteQuellfelder = "ZuordnungReferenzierteQuellfelder";
    /// Parameters: the source's values and the target's, each a ValueMap. Answers MetaZuordnungen.
    static constexpr std::string_view KEY_ZuordnungEinfuelldaten = "ZuordnungEinfuelldaten";
    /// Parameters: the source's IDaten*, IErgebnis* and optionally ILogger*. Answers an IdentifierSet of the target
    /// fields that the take-over needs, which stay the source's: empty when the data have errors, and no value when
    /// nothing is to be taken over.
    static constexpr std::string_view KEY_ZuordnungBenoetigteZielFelder = "ZuordnungBenoetigteZielFelder";

    /// The take-over into the fields of the same name, which answers MetaZuordnungen. Parameters: IDaten*, a ValueMap*
    /// that is not used (first key only), IDefdatenSteuernummer* or null, and a ValueMap* that receives the entries
    /// that cannot be taken over, under the data's own identifiers.
    static constexpr std::string_view KEY_EinfuelldatenAusVorjahr = "EinfuelldatenAusVorjahr";
    static constexpr std::string_view KEY_DatenuebernahmeInnerhalbVonVZ = "DatenuebernahmeInnerhalbVonVZ";

    /// The answer of a key that takes parameters; for any other key a copy of `getWert(key)`.
    /// Throws std::runtime_error for parameters of the wrong number or type.
    virtual boost::any getWertParams(std::string_view key, const MetaParams& params) const = 0;

    /// The same meta data in typed form, and the fast way to a field: `getMetaDataValidierung().findField(name)`.
    virtual const IMetaDataValidierung& getMetaDataValidierung() const = 0;

    virtual bool fixedFalse() const { return false; }
};

}  // namespace durvanrules_39_0
