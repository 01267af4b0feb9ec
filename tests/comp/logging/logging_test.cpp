/*
 * Checks which lines reach a faked host from the log functions, the trace scope and the adapter
 * for the rule runtime. The log calls are not handed the host, so each test creates its FakeHost
 * first and keeps it to the end, then compares the recorded lines.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "comp/kalvozub2/logging/host_logger.h"
#include "comp/kalvozub2/logging/trace_scope.h"
#include "comp/kalvozub2/logging/zub_logger_adapter.h"
#include "sdk/plugin/setting_keys.h"
#include "tests/sdk/support/fake_host.h"

namespace kalvo::zub2 {
namespace {

using iface::HostServiceId;
using testing::ElementsAre;
using testing::Pair;

TEST(HostLogger, JoinsThePartsOfTheLinesThatAreWanted) {
    test::FakeHost host;
    host.logLevel = LogLevel::Warning;
    logInfo("not wanted");
    // Parts of different types are joined without separators, and the result code appears as its
    // number.
    logWarning("Block ", 2U, ':', -5, std::string(" Code "), HostResultCode::ErrorsFound);
    EXPECT_THAT(host.log, ElementsAre(Pair(LogLevel::Warning, "Block 2:-5 Code 610001002")));
}

TEST(HostLogger, LosesTheLineWhenTheLoggerIsMissingOrThrows) {
    test::FakeHost host;
    // The scope logs on entry and again from its destructor, where an escaping exception would end
    // the program.
    host.throwing = {HostServiceId::Logger};
    { const TraceScope scope(LogLevel::Info, "thrown"); }
    host.throwing.clear();
    host.withoutObject = {HostServiceId::Logger};
    logError("no object");
    host.remove(HostServiceId::Logger);
    logError("no factory");
    EXPECT_THAT(host.log, testing::IsEmpty());
}

TEST(TraceScope, LogsTheExitAlsoWhenItIsAnException) {
    const test::FakeHost host;
    const auto fail = [] {
        // The scope is destroyed while the exception unwinds the stack, so the exit line is
        // written before EXPECT_THROW sees the exception.
        const TraceScope scope(LogLevel::Info, "read");
        throw std::runtime_error("failed");
    };
    EXPECT_THROW(fail(), std::runtime_error);
    EXPECT_THAT(host.logged(LogLevel::Info), ElementsAre("{{ Einstieg >>read<<", "}} Ausstieg >>read<<"));
}

TEST(ZubLoggerAdapter, MapsTheRuntimesLevelsToTheHosts) {
    const test::FakeHost host;
    ZubLoggerAdapter logger(nullptr);
    logger.trace("t");
    logger.debug("d");
    logger.info("i");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
    // The levels do not map one to one: info arrives as Debug and fatal as Error.
    EXPECT_THAT(host.log, ElementsAre(Pair(LogLevel::Trace, "ZUB  t"), Pair(LogLevel::Debug, "ZUB  d"),
                                      Pair(LogLevel::Debug, "ZUB  i"), Pair(LogLevel::Warning, "ZUB  w"),
                                      Pair(LogLevel::Error, "ZUB  e"), Pair(LogLevel::Error, "ZUB  f")));
}

TEST(ZubLoggerAdapter, ReadsTheDebugSwitchForEachQuestion) {
    test::FakeHost host;
    const ZubLoggerAdapter logger(nullptr);
    EXPECT_FALSE(logger.isDebugEnabled());
    host.boolSettings[iface::settings::ruleDebugLog] = true;
    // The adapter was built before the setting changed, so it cannot have kept the earlier answer.
    // The one switch governs trace as well.
    EXPECT_TRUE(logger.isDebugEnabled());
    EXPECT_TRUE(logger.isTraceEnabled());
    // Without the settings service the answer is false, not an exception.
    host.remove(HostServiceId::Settings);
    EXPECT_FALSE(ZubLoggerAdapter(nullptr).isTraceEnabled());
}

}  // namespace
}  // namespace kalvo::zub2
