#include <algorithm>
#include <future>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "tests/end_to_end/support/documents.h"
#include "tests/end_to_end/support/loaded_plugin.h"

namespace kalvo::host {
namespace {

/// The result document and the written form of each example, without the random tele number.
std::string answersOf(const LoadedPlugin& host) {
    std::string answers;
    for (const char* name : {"full.xml", "mistakes.xml", "small.xml"}) {
        Request request(example(name));
        answers += host.check(request).document;
        EXPECT_EQ(host.plugin().dataProcessing("EUER")->writeNutzdaten(request), HostResultCode::Success);
        const std::string teleNumber = textsOf("TeleNummer", request.outputXml()).at(0);
        answers += edited(edited(request.outputXml(), ">" + teleNumber + "<", "><"), "wert=\"" + teleNumber + "\"", "");
    }
    return answers;
}

TEST(Lifetime, EightThreadsGetTheAnswersOfOne) {
    const LoadedPlugin host;
    // The threads come first, so that they race for all that is built on first use.
    std::vector<std::future<std::vector<std::string>>> threads(8);
    for (auto& thread : threads) {
        thread = std::async(std::launch::async, [&] {
            std::vector<std::string> rounds(20);
            std::ranges::generate(rounds, [&] { return answersOf(host); });
            return rounds;
        });
    }
    for (auto& thread : threads) {
        thread.wait();
    }
    const std::string expected = answersOf(host);
    for (auto& thread : threads) {
        for (const std::string& answers : thread.get()) {
            ASSERT_EQ(answers, expected);
        }
    }
}

TEST(Lifetime, TheLibraryReallyUnloadsAndWorksAgain) {
    const std::string first = answersOf(LoadedPlugin());
    EXPECT_EQ(dlopen(KALVO_PLUGIN, RTLD_LAZY | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(answersOf(LoadedPlugin()), first);
}

}  // namespace
}  // namespace kalvo::host
