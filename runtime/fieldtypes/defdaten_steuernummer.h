#pragma once

#include <string>
#include <utility>
#include <vector>

namespace durvanrules_39_0 {

/// How a state writes its tax numbers: praefix, office, trenner1, district, trenner2, third group, suffix, check
/// digit. The four texts are regular-expression text.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual int getStellenBezirk() const = 0;
    /// How many of the four digits of the office number are shown, counted from its end.
    virtual int getStellenFinanzamt() const = 0;
    virtual int getStellenWert3() const = 0;
    /// The digits of the third group.
    virtual int getStellenUnterscheidung() const = 0;
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrenner1() const = 0;
    virtual const std::string& getTrenner2() const = 0;
    virtual const std::string& getSuffix() const = 0;
};

/// A check-digit method for tax numbers.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
    virtual const std::string& getBezeichnung() const = 0;
    /// One for each of the 12 digits before the check digit.
    virtual const std::vector<int>& getFaktoren() const = 0;
    /// At most 12; only the "2er-Verfahren" uses them.
    virtual const std::vector<int>& getSummanden() const = 0;
};

/// The address of a tax office.
class IFinanzamtAdresse {
public:
    virtual ~IFinanzamtAdresse() = default;

    virtual const std::string& getName() const = 0;
    virtual const std::string& getStrasse() const = 0;
    virtual const std::string& getPostleitzahl() const = 0;
    virtual const std::string& getOrt() const = 0;
};

/// What the host knows about tax offices and their tax numbers. `prefix` is the first two digits of a tax number,
/// `bufaNr` the first four. A returned reference is valid until the next call of the same operation.
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;

    virtual const IFormatierung& getFormatierung(int prefix) const = 0;
    virtual bool isFinanzamtsnummerBekannt(int bufaNr) const = 0;
    /// `bufaNr` is -1 for a federal tax number.
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int prefix, int bufaNr,
                                                                             int bezirk) const = 0;
    virtual const IFinanzamtAdresse& getFinanzamtAdresse(int bufaNr) const = 0;
    virtual std::string getFinanzamtText(int bufaNr) const = 0;
    /// The first text of each pair is a regular expression that no valid tax number matches in full.
    virtual const std::vector<std::pair<std::string, std::string>>& getNegativmuster(int prefix) const = 0;
    /// Whether an abbreviation such as "BY" names a state.
    virtual bool isLaenderkuerzelGueltig(const std::string& kuerzel) const = 0;
};

}  // namespace durvanrules_39_0
