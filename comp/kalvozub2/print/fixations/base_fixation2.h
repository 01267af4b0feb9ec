#pragma once

#include <string>
#include <string_view>

#include "comp/kalvozub2/print/fixations/absender.h"
#include "sdk/plugin/print_daten.h"
#include "sdk/print/fixation.h"
#include "sdk/print/variable_names.h"

namespace kalvo::print2::businesslogic {

/// The parameters that hold the texts of a declaration's closing block: 1031 for a signed transmission, else 1030.
struct Block103031Names {
    std::string_view signedLong{};
    std::string_view signedShort{};
    std::string_view unsignedLong{};
    std::string_view unsignedShort{};
    std::string_view signatureLine{};
};

/// Exports the variables that the print of any declaration needs, and offers further exports to a form's own fixation.
/// It keeps no state. Where the print data are a pointer, null stands for a print without them.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    using IPrintDaten = plugin2::iface::IPrintDaten;

    /// Exports signature, test case, operating and print mode, footer, hash code, transmission time, and the fields
    /// that the parameters list. Throws `PrintException`, before it has written anything, without the data-set
    /// service, the print data or the global variables.
    void evaluate(FormatState& state, std::span<const std::string> names, const SimplyTypedMap& parameters,
                  SimplyTypedMap& exports) override;
    void finish(FormatState& /*state*/) override {}

    /// Sets the operating mode, unless it is set, and calls the hook for it.
    virtual void exportOperatingMode(const FormatState& state, FormatStateVariables& globals);
    virtual void onClientMode(FormatStateVariables& /*globals*/) {}
    virtual void onServerMode(FormatStateVariables& /*globals*/) {}
    virtual void exportPrintMode(PrintMode mode, SimplyTypedMap& exports) const;
    /// In the debug mode, exports the fields `baseName`.1, .2 and so on, each as its property `baseName` says.
    virtual void exportDebugVariables(const FormatState& state, SimplyTypedMap& exports,
                                      const std::string& baseName) const;

    /// Throws `PrintException` without print data.
    virtual bool isSignedTransmission(const IPrintDaten* printDaten) const;
    /// Sets the signature mark, unless it is set.
    virtual void exportSigned(FormatStateVariables& globals, const IPrintDaten* printDaten) const;
    virtual void exportTransmissionTime(const IPrintDaten* printDaten, SimplyTypedMap& exports) const;
    virtual void exportHashcode(const std::string& hashCode, SimplyTypedMap& exports) const;
    /// The service must have print data.
    virtual void exportTestcase(const DataSetServiceKalvoDataImpl& service, SimplyTypedMap& exports) const;

    /// Exports the request's footer and the line that names the programs.
    virtual void exportFooter(const IPrintDaten& printDaten, const FormatStateVariables& globals,
                              const SimplyTypedMap& parameters, SimplyTypedMap& exports) const;
    /// "33, 3, 6, 0" gives "33.3.6".
    virtual std::string formatVersion(std::string_view version) const;
    virtual std::string formatPluginName(std::string_view name) const;
    /// The name is made from unchecked input: it is a text for the template, and must never be used as a path.
    void exportOutputFilename(const plugin2::iface::IVorgangParameter& request, const std::string& base,
                              const std::string& suffix, SimplyTypedMap& exports) const;

    /// False, and nothing is exported, when the tax number has no print form.
    virtual bool exportSteuernummer(const plugin2::iface::IDefdaten& defdaten, const std::string& taxNumber,
                                    const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                    std::string_view variable) const;
    /// `periodCode` is a month, a quarter (41 to 44), or 19 or empty for the year. Throws `boost::bad_lexical_cast`
    /// for one that is no number.
    virtual bool exportVeranlagungszeitraum(SimplyTypedMap& exports, std::string_view variable, const std::string& year,
                                            const std::string& periodCode) const;
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& exports) const;
    /// Exports the recipient's number where its name is not known.
    void exportFinanzamtname(const IPrintDaten* printDaten, SimplyTypedMap& exports) const;

    /// Exports the fields whose ids the parameter `listVariable` holds.
    virtual void exportFieldVariables(const FormatState& state, const SimplyTypedMap& parameters,
                                      SimplyTypedMap& exports, std::string_view listVariable, bool optional) const;
    /// Exports the names of up to two taxpayers, surname first.
    virtual void exportSteuernamen(const DataSetServiceKalvoDataImpl& service, const SimplyTypedMap& parameters,
                                   SimplyTypedMap& exports) const;
    virtual void exportBlock103031(bool isSigned, bool longForm, const Block103031Names& names,
                                   const SimplyTypedMap& parameters, SimplyTypedMap& exports) const;

    /// Both export a sender as "export.absender.<number>.*", and answer false when it has no name.
    virtual bool exportAbsenderFromFieldSet(const FormatState& state, const SimplyTypedMap& parameters,
                                            SimplyTypedMap& exports, int number, const std::string& heading,
                                            AbsenderKind kind, const AbsenderFieldSet& fields) const;
    virtual bool exportAbsender(const FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                int number, const std::string& heading, const AbsenderFields& fields) const;

private:
    [[noreturn]] static void fail(const std::string& message, int line);
};

}  // namespace kalvo::print2::businesslogic
