/*
 * Stands in for a request, its parameters, the error texts and the tax office data, with plain
 * public fields that a test fills before the call and reads after it. `FakeRequest` holds its
 * `FakeParameters` by value and hands them out by reference, so what the code under test sets
 * there is visible to the test. The two providers answer from fixed rules instead and keep no
 * record of being asked.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sdk/plugin/defdaten.h"
#include "sdk/plugin/vorgang.h"

namespace kalvo::test {

namespace iface = plugin2::iface;

// The getters return copies of the fields. `recipientKind` and `recipient` go the other way: the
// setters fill them, and a test reads the fields directly.
struct FakeParameters final : iface::IVorgangParameter {
    std::string dataKind = "EUER";
    std::string manufacturerId = "74931";
    std::string operationName;
    std::string testMarker;
    std::string pdfFileName;
    std::string transmissionTime;
    std::string hashCode;
    std::string footerText;
    bool authenticated = false;
    bool errorsWanted = true;
    bool hintsWanted = true;
    bool successDetailsA = false;
    bool successDetailsB = false;
    bool testCase = false;
    bool pdfPrint = false;
    bool previewPrint = false;
    bool firstPagePrint = false;
    std::string recipientKind;
    std::string recipient;

    std::string getDataKind() const override { return dataKind; }
    std::string getManufacturerId() const override { return manufacturerId; }
    std::string getOperationName() const override { return operationName; }
    std::string getTestMarker() const override { return testMarker; }
    std::string getPdfFileName() const override { return pdfFileName; }
    std::string getTransmissionTime() const override { return transmissionTime; }
    std::string getHashCode() const override { return hashCode; }
    std::string getFooterText() const override { return footerText; }
    bool isAuthenticated() const override { return authenticated; }
    bool isErrorsWanted() const override { return errorsWanted; }
    bool isHintsWanted() const override { return hintsWanted; }
    bool isSuccessDetailsA() const override { return successDetailsA; }
    bool isSuccessDetailsB() const override { return successDetailsB; }
    bool isTestCase() const override { return testCase; }
    bool isPdfPrint() const override { return pdfPrint; }
    bool isPreviewPrint() const override { return previewPrint; }
    bool isFirstPagePrint() const override { return firstPagePrint; }
    void setRecipientKind(const std::string& kind) override { recipientKind = kind; }
    void setRecipient(const std::string& name) override { recipient = name; }
};

struct FakeRequest final : iface::IVorgang {
    std::string input;
    FakeParameters parameters;
    // Owned by the request. The pointer from `getNutzdaten` is null until something is set and
    // becomes invalid when `setNutzdaten` replaces the object.
    std::unique_ptr<iface::INutzdaten> nutzdaten;
    // Empty until the setter is called, so a test can tell a result that was never set from one
    // set to an empty text. The same goes for `output`.
    std::optional<std::string> dataSpan;
    std::optional<std::string> output;

    const std::string& getInputXml() const override { return input; }
    iface::IVorgangParameter& getParameters() override { return parameters; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> data) override { nutzdaten = std::move(data); }
    // Copies the characters, so the text behind the view may go away afterwards.
    void setDataSpan(std::string_view span) override { dataSpan = span; }
    void setOutputXml(std::string xml) override { output = std::move(xml); }
};

/// Answers "Text " and the number.
struct FakeFehlerTexts final : iface::IFehlerTextProvider {
    std::string getFehlerText(int number) const override { return "Text " + std::to_string(number); }
};

/// Knows Bavaria, prefix 91, and nothing else. 9181081508155 is a valid tax number; it prints as 181/815/08155.
struct FakeDefdaten final : iface::IDefdaten {
    iface::FinanzamtAdresse address{"Finanzamt Musterstadt", "", "Amtsweg 1", "80000", "Musterstadt"};
    std::set<std::string> forbiddenTeleNummern;

    HostResultCode getDruckSteuernummer(const std::string& taxNumber, std::string& printForm) const override {
        // Only length and prefix are checked, neither the digits nor the check digit. `printForm`
        // is left alone on failure.
        if (taxNumber.size() != 13 || !taxNumber.starts_with("91")) {
            return HostResultCode::GeneralFailure;
        }
        // Skips the first digit and the fifth: 9181081508155 gives 181 from index 1, 815 from
        // index 5 and 08155 from index 8, while the 0 at index 4 is dropped.
        printForm = taxNumber.substr(1, 3) + '/' + taxNumber.substr(5, 3) + '/' + taxNumber.substr(8);
        return HostResultCode::Success;
    }

    HostResultCode getFinanzamtAdresse(const std::string& office, iface::FinanzamtAdresse& found) const override {
        // Each four-character office that starts with 91 gets the same address; otherwise `found`
        // stays unchanged.
        if (office.size() != 4 || !office.starts_with("91")) {
            return HostResultCode::GeneralFailure;
        }
        found = address;
        return HostResultCode::Success;
    }

    // Integer division keeps the first two digits of a four-digit office: 9181 / 100 is 91, so
    // 9100 to 9199 are known.
    bool isFinanzamtBekannt(int office) const override { return office / 100 == 91; }
    std::string getEmpfaengerFuerFinanzamt(int prefix) const override { return prefix == 91 ? "BY" : ""; }
    iface::Formatierung getFormatierung(int /*prefix*/) const override { return {3, 3, 0, 4, "", "/", "/", ""}; }

    iface::Pruefziffernverfahren getPruefziffernverfahren(int /*prefix*/, int /*office*/,
                                                          int /*district*/) const override {
        // One factor for each of the twelve digits before the check digit. For 918108150815 the
        // products add up to 138, which leaves 6 modulo 11, and 11 - 6 is the final 5 of the valid
        // number. The zero at index 4 matches the digit that the print form drops.
        return {"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {}};
    }

    std::vector<std::pair<std::string, std::string>> getMusterListe(int /*prefix*/) const override { return {}; }
    bool isBundeslandKuerzelBekannt(const std::string& code) const override { return code == "BY"; }
    std::set<std::string> getVerboteneTeleNummern() const override { return forbiddenTeleNummern; }
};

}  // namespace kalvo::test
