/*
 * Drives a logger wrapper and a findings wrapper and compares what comes out behind them. Each
 * wrapper is built on a recording inner object, so a test calls the wrapper first and reads the
 * inner object afterwards. A logger built on a null pointer is checked through stderr instead,
 * where the three gravest levels are expected.
 */
#include "runtime/fieldtypes/takeover/nork_adapters.h"

#include <gmock/gmock.h>

#include "tests/runtime/support/data_and_findings.h"
#include "tests/runtime/support/recording_logger.h"

namespace durvanrules_39_0 {
namespace {

using testing::ElementsAre;

void logAtEveryLevel(ILogger& logger) {
    for (const auto level :
         {&ILogger::debug, &ILogger::info, &ILogger::trace, &ILogger::warn, &ILogger::error, &ILogger::fatal}) {
        (logger.*level)("x");
    }
}

TEST(NorkAdapters, TheLoggerForwardsAllOrWritesWhatIsGrave) {
    test::RecordingLogger inner;
    NorkLoggerImpl forwarding(&inner);
    inner.verbose = true;
    logAtEveryLevel(forwarding);
    EXPECT_THAT(inner.lines, ElementsAre("debug: x", "info: x", "trace: x", "warn: x", "error: x", "fatal: x"));
    // The answer false does not filter anything: the debug line above got through all the same.
    EXPECT_FALSE(forwarding.isDebugEnabled());
    EXPECT_TRUE(forwarding.isInfoEnabled());

    NorkLoggerImpl alone(nullptr);
    testing::internal::CaptureStderr();
    logAtEveryLevel(alone);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARN::x\nERROR::x\nFATAL::x\n");
}

TEST(NorkAdapters, TheSinkDropsOnlyTestNumbers) {
    ErgebnisFacade inner;
    NorkErgebnisImpl sink(inner);
    const RtExternalIdentifier field("f", {1});
    // Each id is sent once as a hint and once as an error, so four calls leave two findings.
    for (const char* id : {"testIDNummer", "4711"}) {
        sink.addHinweis("rule", id, field, "", FehlerArt::WertFehler, {}, {}, {});
        sink.addFehler("rule", id, field, "", FehlerArt::WertFehler, {}, {}, {});
    }
    EXPECT_THAT(test::describe(inner), ElementsAre("hint 4711 f[1]", "4711 f[1]"));
}

}  // namespace

}  // namespace durvanrules_39_0
