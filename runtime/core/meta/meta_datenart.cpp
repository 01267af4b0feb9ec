/*
 * Turns the description of a data kind into a table of keyed values and answers queries from it.
 * The constructor fills the table from the description first, then builds the typed view of
 * containers, fields and rules, and finally stores what only that view knows. getWert returns
 * stored values by reference, while getWertParams computes lookups, sorting and take-over answers
 * and falls back to getWert. Keys that need a source go through requireSourceLink, so
 * setZuordnungsQuelle has to run before they are asked.
 */
#include "runtime/core/meta/meta_datenart.h"

#include <stdexcept>
#include <utility>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "runtime/core/meta/mandatory_fields.h"
#include "runtime/fieldtypes/takeover/datenuebernahme.h"
#include "runtime/fieldtypes/takeover/sorter.h"
#include "runtime/fieldtypes/takeover/zuordnungs_helper.h"

namespace durvanrules_39_0 {
namespace {

using Keys = IMetaDatenartVZApp;

const MetaKeySet& allowedKeys() {
    static const MetaKeySet keys = keySet(
        Keys::KEY_Datenart, Keys::KEY_LangName, Keys::KEY_VZ, Keys::KEY_AppVersion, Keys::KEY_VZFuerDatumsErgaenzung,
        Keys::KEY_Anwendung, Keys::KEY_Version, Keys::KEY_ZVVersion, Keys::KEY_BranchUrsprung, Keys::KEY_Dezimaltrenner,
        Keys::KEY_VZbasiert, Keys::KEY_MetaContainer, Keys::KEY_ContainerListe, Keys::KEY_ApplikationsBedingungen,
        Keys::KEY_MetaFeld, Keys::KEY_MetaRegel, Keys::KEY_MaxAnzahlUSB, Keys::KEY_ZVServletname, Keys::KEY_ZVHostname,
        Keys::KEY_Feldnamen_Eindeutig, Keys::KEY_MitOberflaeche, Keys::KEY_Teilgenerierung,
        Keys::KEY_AdditivPflichtfeld, Keys::KEY_PflichtFelder, Keys::KEY_Jahressteuer,
        Keys::KEY_ZuordnungReferenzierteQuellfelder, Keys::KEY_QuellDatenarten, Keys::KEY_ZielDatenart,
        Keys::KEY_ZuordnungEinfuelldaten, Keys::KEY_ZuordnungBenoetigteZielFelder, Keys::KEY_EinfuelldatenAusVorjahr,
        Keys::KEY_DatenuebernahmeInnerhalbVonVZ, Keys::KEY_XMLReader, Keys::KEY_XMLWriter, Keys::KEY_SortedData,
        Keys::KEY_SortInfo, Keys::KEY_IndexFields, Keys::KEY_eXMLRootGroupLevelAsRoot, Keys::KEY_eXMLRootElementName,
        Keys::KEY_eXMLSchemaSpecificationVersion, Keys::KEY_DVLNamespace, Keys::KEY_AnhaengeVersion,
        Keys::KEY_AnhaengeNamespace);
    return keys;
}

// A source data kind keeps the full set. A take-over kind that is no source loses two keys, and a
// kind that is neither loses five, because the inner block runs only inside the outer one.
MetaKeySet exposedKeys(const MetaDatenartBeschreibung& description) {
    MetaKeySet keys = allowedKeys();
    // Pass only keys from allowedKeys(): the iterator from find is erased unchecked, and erasing
    // end() is undefined.
    const auto hide = [&](std::string_view key) { keys.erase(keys.find(key)); };
    if (!description.istQuelldatenart) {
        hide(Keys::KEY_ZuordnungReferenzierteQuellfelder);
        hide(Keys::KEY_ZuordnungBenoetigteZielFelder);
        if (!description.istUebernahmedatenart) {
            hide(Keys::KEY_QuellDatenarten);
            hide(Keys::KEY_ZielDatenart);
            hide(Keys::KEY_ZuordnungEinfuelldaten);
        }
    }
    return keys;
}

// The period is the year for kinds with vzBasiert and the app version for the others. With
// vzBasiert, the parts "A", "B", 2020 and "7" give "A_B_2020_7".
std::string nameOf(const MetaDatenartBeschreibung& description) {
    const std::string period =
        description.vzBasiert ? std::to_string(description.vz) : std::string(description.appVersion);
    return std::string(description.anwendung) + '_' + std::string(description.datenart) + '_' + period + '_' +
           std::string(description.zvVersion);
}

SortInfo sortInfoOf(const MetaDatenartBeschreibung& description) {
    SortInfo sortInfo;
    for (const SortInfoBeschreibung& group : description.sortInfo) {
        for (const SortInfoBeschreibung::Key& key : group.keys) {
            // The entry arises with the first key, so a group without keys leaves none. Groups
            // with the same path share one list.
            sortInfo[std::string(group.groupPath)].emplace_back(key.fieldName, key.order);
        }
    }
    return sortInfo;
}

// These keys stay unset where the table gives nothing: year 0, an empty app version, or notGiven
// for the USB count. The year is stored as text, 2020 as "2020".
void setOptionalProperties(MetaEntity& values, const MetaDatenartBeschreibung& description) {
    if (description.vz != 0) {
        values.set(Keys::KEY_VZ, std::to_string(description.vz));
    }
    if (!description.appVersion.empty()) {
        values.set(Keys::KEY_AppVersion, description.appVersion);
    }
    if (description.maxAnzahlUsb != notGiven) {
        values.set(Keys::KEY_MaxAnzahlUSB, description.maxAnzahlUsb);
    }
}

MetaEntity propertiesOf(const MetaDatenartBeschreibung& description) {
    const auto& conditions = description.applikationsBedingungen;
    MetaEntity values(allowedKeys());
    values.set(Keys::KEY_Datenart, description.datenart);
    values.set(Keys::KEY_LangName, description.langName);
    values.set(Keys::KEY_VZbasiert, description.vzBasiert);
    // The table gives only a year, which becomes 1 January of that year. The date constructor
    // throws for a year outside the calendar, such as 0, which ends the construction of the whole
    // data kind.
    values.set(Keys::KEY_VZFuerDatumsErgaenzung, boost::gregorian::date(description.vzFuerDatumsErgaenzung, 1, 1));
    values.set(Keys::KEY_Anwendung, description.anwendung);
    values.set(Keys::KEY_Version, description.version);
    values.set(Keys::KEY_BranchUrsprung, description.branchUrsprung);
    values.set(Keys::KEY_ZVVersion, description.zvVersion);
    values.set(Keys::KEY_Dezimaltrenner, description.dezimaltrenner);
    values.set(Keys::KEY_ApplikationsBedingungen, std::set<std::string>(conditions.begin(), conditions.end()));
    values.set(Keys::KEY_SortInfo, sortInfoOf(description));
    values.set(Keys::KEY_ZVServletname, description.zvServletname);
    values.set(Keys::KEY_ZVHostname, description.zvHostname);
    values.set(Keys::KEY_Feldnamen_Eindeutig, description.feldnamenEindeutig);
    values.set(Keys::KEY_Teilgenerierung, description.teilgenerierung);
    values.set(Keys::KEY_MitOberflaeche, description.mitOberflaeche);
    values.set(Keys::KEY_Jahressteuer, description.jahressteuer);
    values.set(Keys::KEY_eXMLRootGroupLevelAsRoot, description.eXmlRootGroupLevelAsRoot);
    values.set(Keys::KEY_eXMLRootElementName, description.eXmlRootElementName);
    values.set(Keys::KEY_eXMLSchemaSpecificationVersion, description.eXmlSchemaSpecificationVersion);
    values.set(Keys::KEY_DVLNamespace, description.dvlNamespace);
    values.set(Keys::KEY_AnhaengeVersion, description.anhaengeVersion);
    values.set(Keys::KEY_AnhaengeNamespace, description.anhaengeNamespace);
    setOptionalProperties(values, description);
    return values;
}

/// The one text that a lookup takes; `meaning` names it in the message.
const std::string& onlyText(const MetaParams& params, const char* meaning) {
    if (params.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    // The pointer form of any_cast gives null for another type instead of throwing, so the message
    // below can name what was expected. The match is exact: a text passed as const char* is
    // refused. The result refers into params and lives no longer than they do.
    const auto* text = boost::any_cast<std::string>(&params.front());
    if (text == nullptr) {
        throw std::runtime_error(std::string("Falscher Datentyp fuer Parameter (erwartet: std::string als ") + meaning +
                                 ").");
    }
    return *text;
}

// Stops a plain getWert for keys whose answer depends on a parameter. The table pairs each key
// with the name of its constant, which is what the message quotes.
void refuseWithoutParameters(std::string_view key) {
    static constexpr std::pair<std::string_view, const char*> parameterKeys[] = {
        {Keys::KEY_MetaContainer, "KEY_MetaContainer"}, {Keys::KEY_MetaRegel, "KEY_MetaRegel"},
        {Keys::KEY_MetaFeld, "KEY_MetaFeld"},           {Keys::KEY_MetaFeldUnique, "KEY_MetaFeldUnique"},
        {Keys::KEY_SortedData, "KEY_SortedData"},
    };
    for (const auto& [parameterKey, constant] : parameterKeys) {
        if (key == parameterKey) {
            throw std::runtime_error(std::string("Fuer den Schluessel '") + constant +
                                     "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
        }
    }
}

}  // namespace

// Member order matters: values_ is declared before typed_, so the description's values are in
// place when typed_ receives this half-built object. Containers and index fields are known only
// once typed_ has read the tables, hence they are set in the body.
MetaDatenartVZApp::MetaDatenartVZApp(const MetaDatenartBeschreibung& description, const MetaTables& tables)
    : name_(nameOf(description)),
      exposedKeys_(exposedKeys(description)),
      values_(propertiesOf(description)),
      typed_(*this, description, tables) {
    values_.set(KEY_ContainerListe, typed_.getTopLevelContainers());
    values_.set(KEY_IndexFields, typed_.hasIndexFields());
    setXMLReader(nullptr);
    setXMLWriter(nullptr);
    setAdditivPflichtfelder({});
}

const boost::any& MetaDatenartVZApp::getWert(std::string_view key) const {
    refuseWithoutParameters(key);
    if (key == KEY_ZuordnungReferenzierteQuellfelder) {
        requireSourceLink(key);
    }
    return values_.getWert(key);
}

boost::any MetaDatenartVZApp::getWertParams(std::string_view key, const MetaParams& params) const {
    if (key == KEY_MetaFeld) {
        // A miss gives an any that holds a null IMetaFeld pointer, not an empty any, so callers
        // have to test the pointer after the cast.
        return findFeld(onlyText(params, "Feldpfad"));
    }
    if (key == KEY_MetaRegel) {
        return typed_.findRegel(onlyText(params, "Regelpfad"));
    }
    if (key == KEY_MetaContainer) {
        return typed_.findContainer(onlyText(params, "Pfadname"));
    }
    if (key == KEY_MetaFeldUnique) {
        const std::string& name = onlyText(params, "UniqueName");
        // A name that is not unique gives null without a search. Both branches have the same
        // pointer type, so callers cast the answer the same way.
        return typed_.isUniqueName(name) ? findFeld(name) : nullptr;
    }
    if (key == KEY_PflichtFelder) {
        return getPflichtFelder(*this, params);
    }
    if (key == KEY_SortedData) {
        return sortedData(typed_, params);
    }
    if (key == KEY_ZuordnungEinfuelldaten) {
        return ZuordnungsHelper::instance().zuordnungEinfuelldaten(requireSourceLink(key), params);
    }
    if (key == KEY_ZuordnungBenoetigteZielFelder) {
        IdentifierSet fields;
        const bool answered =
            ZuordnungsHelper::instance().zuordnungBenoetigteZielFelder(requireSourceLink(key), params, fields);
        // An empty any means that the helper had no answer; an any with an empty set means that it
        // answered with no fields.
        return answered ? boost::any(std::move(fields)) : boost::any();
    }
    if (key == KEY_EinfuelldatenAusVorjahr) {
        return einfuelldatenAusVorjahr(*this, params);
    }
    if (key == KEY_DatenuebernahmeInnerhalbVonVZ) {
        return datenuebernahmeInnerhalbVonVZ(*this, params);
    }
    // The remaining keys ignore the parameters. Those that getWert refuses have all been handled
    // above.
    return getWert(key);
}

// The table keeps a bare pointer to the reader owned here, so both are replaced together. A second
// call destroys the previous reader, and pointers to it fetched earlier dangle.
void MetaDatenartVZApp::setXMLReader(std::unique_ptr<const IXMLReader> reader) {
    xmlReader_ = std::move(reader);
    values_.set(KEY_XMLReader, xmlReader_.get());
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<const IXMLWriter> writer) {
    xmlWriter_ = std::move(writer);
    values_.set(KEY_XMLWriter, xmlWriter_.get());
}

void MetaDatenartVZApp::setAdditivPflichtfelder(const std::vector<MetaLokalePflichtInfo>& records) {
    values_.set(KEY_AdditivPflichtfeld, records);
}

void MetaDatenartVZApp::setZuordnungsQuelle(const IZuordnungsQuelle& quelle, const IMetaDatenartVZApp& zielDatenart) {
    sourceLink_ = &quelle;
    values_.set(KEY_ZielDatenart, &zielDatenart);
}

// Two cases share one message: a data kind that is no source, and a source that
// setZuordnungsQuelle has not linked yet.
const IZuordnungsQuelle& MetaDatenartVZApp::requireSourceLink(std::string_view key) const {
    if (!typed_.isQuelldatenart() || sourceLink_ == nullptr) {
        throw std::runtime_error(
            "Der Schluessel '" + std::string(key) +
            "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden.");
    }
    return *sourceLink_;
}

const IMetaFeld* MetaDatenartVZApp::findFeld(std::string_view name) const {
    const FieldRecord* field = typed_.findField(name);
    return field != nullptr ? field->metaFeld : nullptr;
}

}  // namespace durvanrules_39_0
