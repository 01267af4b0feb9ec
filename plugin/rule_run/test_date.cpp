/*
 * Takes the test date from the host's settings into the validation mode, as long as the request is
 * a test case.
 */
#include "plugin/rule_run/test_date.h"

#include <boost/date_time/posix_time/time_parsers.hpp>

#include "comp/kalvozub2/logging/host_access.h"
#include "sdk/plugin/setting_keys.h"

namespace kalvo::zub2 {
namespace {

constexpr std::size_t dateDigits = 8;

// Without a settings service the text stays empty, which the caller takes for no test date, just
// like a setting that cannot be read.
std::string readTestDate(iface::IHostContext* context) {
    const iface::IEinstellungen* settings = getHostService<iface::HostServiceId::Settings>(context);
    std::string text;
    const auto read = [&] { return settings->getString(iface::settings::testDate, text); };
    if (settings != nullptr && callHost(read) != HostResultCode::Success) {
        logInfo("Die Einstellung 'test.datum' ist unbekannt.");
        return {};
    }
    return text;
}

}  // namespace

HostResultCode applyTestDate(durvanrules_39_0::ValidierungsModus& mode, const iface::IVorgangParameter& parameters,
                             iface::IHostContext* context) {
    const std::string text = readTestDate(context);
    if (text.empty()) {
        return HostResultCode::Success;
    }
    // Checked before the text is parsed, so a real case is refused even if the date is unreadable
    // as well.
    if (!parameters.isTestCase()) {
        logError("Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        return HostResultCode::TestDateInRealCase;
    }
    try {
        // The parser wants a T between date and time: "20240315120000" becomes "20240315T120000".
        // With fewer than eight characters the second substr throws std::out_of_range, which the
        // handler below also turns into InvalidTestDate.
        mode.aktuellesDatumFuerTest =
            boost::posix_time::from_iso_string(text.substr(0, dateDigits) + 'T' + text.substr(dateDigits));
    } catch (const std::exception& error) {
        logError("Fehler beim Auswerten des Test-Datums '", text, "': ", error.what());
        return HostResultCode::InvalidTestDate;
    }
    return HostResultCode::Success;
}

}  // namespace kalvo::zub2
