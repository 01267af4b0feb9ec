/*
 * Maps the name of a field format to the formatter that prints it. The table is filled once in the
 * constructor and only read afterwards through the shared instance, and several names may share
 * one formatter object.
 */
#include "comp/kalvozub2/print/formatters/formatter_factory.h"

#include "comp/kalvozub2/print/print_log.h"

namespace kalvo::print2::businesslogic::formatter {

// `byName_` takes copies of `default_`, so `default_` must be declared before it in the class, as
// members are initialised in that order.
FormatterFactory::FormatterFactory()
    : default_(makeObject<StringFormatter>()),
      byName_{
          {"String", default_},
          {"NichtAbgeschlosseneEnumeration", default_},
          {"Bundessteuernummer", default_},
          {"Zahl", makeObject<ZahlFormatter>()},
          {"Datum", makeObject<DatumFormatter>()},
          {"DatumBereich", makeObject<DatumBereichFormatter>()},
          {"GeldBetragMitCent", makeObject<GeldMitCentFormatter>()},
          {"GeldBetragOhneCent", makeObject<GeldOhneCentFormatter>()},
          {"Ja", makeObject<JaFormatter>()},
          {"JaNein", makeObject<JaNeinFormatter>()},
          {"Enumeration", makeObject<EnumerationFormatter>()},
      } {
    // One object serves all the names below.
    const auto predefined = makeObject<VordefiniertFormatter>();
    for (const char* type : {"EMail", "IDNr", "IBAN", "BIC", "Steuernummer", "Bundesfinanzamtsnummer", "Länderkürzel",
                             "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ"}) {
        byName_.emplace(type, predefined);
    }
}

const FormatterFactory& FormatterFactory::instance() {
    // Created on the first call; the language guarantees that concurrent first calls build it only
    // once.
    static const FormatterFactory factory;
    return factory;
}

const Formatter& FormatterFactory::getFormatter(std::string_view formatName) const {
    const auto found = byName_.find(formatName);
    // Names must match exactly. An unknown one is logged and printed as a plain string, so a wrong
    // format name does not stop the print.
    if (found == byName_.end()) {
        logError("Unbekanntes Feldformat: ", formatName, ". Es wird das Feldformat 'String' verwendet.");
        return *default_;
    }
    return *found->second;
}

}  // namespace kalvo::print2::businesslogic::formatter
