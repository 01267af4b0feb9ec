#pragma once

/// The keys that the plug-in asks the host's settings (`IEinstellungen`) for.
namespace kalvo::plugin2::iface::settings {

/// Integer: the most errors that a result document lists; 20 when it cannot be read or is negative.
inline constexpr char maxErrors[] = "ergebnis.max_fehler";

/// Integer: the most hints that a result document lists; 20 when it cannot be read or is negative.
inline constexpr char maxHints[] = "ergebnis.max_hinweise";

/// Integer: the data version of the schemas; 8 when it cannot be read. Only 11 has a schema and a namespace.
inline constexpr char dataVersion[] = "schema.datenversion";

/// Text: the moment that the rules take for now, as YYYYMMDDhhmmss; allowed in test cases only. Empty for none.
inline constexpr char testDate[] = "test.datum";

/// Boolean: whether the rule set writes its debug and trace lines.
inline constexpr char ruleDebugLog[] = "log.regeln_debug";

/// Text: a print template, or the path of one, to use in place of the built-in template. Empty for none.
inline constexpr char printTemplate[] = "druck.vorlage";

}  // namespace kalvo::plugin2::iface::settings
