// Measures the library against a bare parse and against itself on smaller input, and prints the ratios.

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks/bare_parse.h"
#include "benchmarks/inputs.h"
#include "tests/end_to_end/support/documents.h"
#include "tests/end_to_end/support/loaded_plugin.h"
#include "util/xml/xml_reader.h"

namespace kalvo::benchmarks {
namespace {

constexpr const char* peakMemory = "peak MiB";
constexpr const char* throughput = "MB";  // Shown per second.

// `measured` and `against` must equal names given to `add`, because `printRatios` leaves out a row
// whose names it cannot find.
struct Ratio {
    const char* title;
    const char* measured;
    const char* against;
    double limit;
};

// The limits apply to the quotient of two median times. From 125 to 500 partners the input grows
// fourfold, so 4.4 leaves a tenth above linear growth. 500 partners with 99 rows of four fields
// make 198,000 fields, besides the totals.
constexpr Ratio ratios[] = {
    {"large: check of 200,000 fields / floor", "check/500x99", "floor/500x99", 2.5},
    {"growth: check of 500 / 125 partners", "check/500x99", "check/125x99", 4.4},
    {"sparse: one asset in row 99 / in row 1", "check/row99", "check/row1", 2},
    {"small: check / floor", "check/small", "floor/small", 1.5},
    {"small, warm: read and process / floor", "warm/check", "warm/floor", 4},
    {"attributes: parseXml / floor", "attributes/parseXml", "attributes/floor", 1.5},
    {"write: 200 / 50 partners", "write/200x99", "write/50x99", 4.4},
    {"print: 200 / 50 partners", "print/200x99", "print/50x99", 4.4},
};

/// Runs a program with its output thrown away; false unless it ends with status 0.
bool runProcess(std::vector<std::string> command, rusage& usage) {
    // The pointers lead into the strings of `command`, which is taken by value because
    // `posix_spawn` wants mutable characters.
    std::vector<char*> argv;
    for (std::string& word : command) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The actions run in this order, so standard error copies a standard output that already leads
    // to /dev/null.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // `posix_spawn` does not search PATH, so the first word must be a path. It returns its error
    // instead of setting `errno`.
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // `wait4` gives the usage of this child alone. A status of 0 means a normal exit with code 0;
    // death by a signal gives another value. If the spawn failed, `usage` stays as the caller set
    // it.
    return error == 0 && wait4(child, &status, 0, &usage) == child && status == 0;
}

/// `work` answers whether it succeeded: the time of a failure would say nothing.
template <typename Work>
void add(const std::string& name, Work work) {
    const auto measure = [work](benchmark::State& state) {
        while (state.KeepRunning()) {
            if (!work(state)) {
                // No break is needed: after `SkipWithError`, `KeepRunning` returns false.
                state.SkipWithError("failed");
            }
        }
    };
    // Real time is needed because a child's work does not appear in the CPU time of this process.
    benchmark::RegisterBenchmark(name.c_str(), measure)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void addProcess(const std::string& name, const std::vector<std::string>& command) {
    add(name, [command](benchmark::State& state) {
        rusage usage{};
        const bool succeeded = runProcess(command, usage);
        // Linux counts `ru_maxrss` in KiB, so 102,400 becomes 100 MiB. Each iteration overwrites
        // the counter, which leaves the value of the last one.
        state.counters[peakMemory] = static_cast<double>(usage.ru_maxrss) / 1024;
        return succeeded;
    });
}

/// A parse of `text` in this process, with its speed.
template <typename Parse>
void addParse(const std::string& name, const std::string& text, Parse parse) {
    const double megabytes = static_cast<double>(text.size()) / 1e6;
    add(name, [text, parse, megabytes](benchmark::State& state) {
        // The library multiplies this value by the iterations and divides it by the time, so
        // setting it anew in each iteration adds nothing up: 2 MB parsed ten times in one second
        // show as 20 MB per second.
        state.counters[throughput] = benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate);
        return parse(text);
    });
}

/// Attributes that the query cannot name, which should cost little more than the parser's own work on them.
void addAttributeBenchmarks() {
    constexpr int elements = 150'000;
    const std::string text = defaultAttributesDocument(elements);
    addParse("attributes/floor", text, [](const std::string& document) {
        bareParse(document);
        return true;
    });
    addParse("attributes/parseXml", text, [](const std::string& document) {
        const util::xml::XmlResultSet result =
            util::xml::parseXml(document, util::xml::XmlQueryNode::rootAround("/r/x"));
        // The count proves that the query found every element; a parse that missed some would be
        // timed as a failure.
        return !result.hasError() && result.getValueCount(0) == elements;
    });
}

// Registers the benchmarks without running them. The input files are written here, outside the
// timed work. `host` is captured by reference and must outlive the run.
void addBenchmarks(const host::LoadedPlugin& host) {
    for (const auto& [name, file] : {std::pair{std::string("small"), host::examplePath("small.xml")},
                                     std::pair{std::string("500x99"), writeDeclaration(500, 1, 99)}}) {
        addProcess("floor/" + name, {KALVO_FLOOR, file});
        addProcess("check/" + name, {KALVO_COMMAND, "check", file});
    }
    addProcess("check/125x99", {KALVO_COMMAND, "check", writeDeclaration(125, 1, 99)});
    // Both files hold one row for each partner and differ in its number, so their ratio shows what
    // a high row number costs.
    addProcess("check/row1", {KALVO_COMMAND, "check", writeDeclaration(500, 1, 1)});
    addProcess("check/row99", {KALVO_COMMAND, "check", writeDeclaration(500, 99, 99)});
    for (const int partners : {50, 200}) {
        const std::string file = writeDeclaration(partners, 1, 99);
        for (const std::string command : {"write", "print"}) {
            addProcess(command + "/" + std::to_string(partners) + "x99",
                       {KALVO_COMMAND, command, file, "-o", KALVO_WORK_FOLDER "/output"});
        }
    }

    // The warm pair runs inside this process, which leaves the start of a process out of the
    // times.
    const std::string small = host::example("small.xml");
    add("warm/floor", [small](benchmark::State&) {
        bareParse(small);
        return true;
    });
    add("warm/check", [small, &host](benchmark::State&) { return host.check(small).code == HostResultCode::Success; });
    addAttributeBenchmarks();
}

/// Shows only the medians of the repetitions, and keeps them for the ratios.
class MedianReporter final : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}

    // The library makes a median only for repeated benchmarks; without repetitions, nothing but
    // errors is shown and no ratio follows.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.aggregate_name == "median") {
                ConsoleReporter::ReportRuns({run});
                failed_ = failed_ || run.error_occurred;
                // `function_name` is the registered name without suffixes such as the one for real
                // time, so it matches the names in `ratios`.
                medians_.insert_or_assign(run.run_name.function_name, run);
            }
        }
    }

    bool failed() const { return failed_; }

    void printRatios() const {
        std::printf("\n%-42s %9s %8s\n", "", "measured", "limit");
        for (const Ratio& ratio : ratios) {
            // A benchmark that was filtered out has no median, and its ratios are skipped.
            if (medians_.contains(ratio.measured) && medians_.contains(ratio.against)) {
                printRow(ratio.title, timeOf(ratio.measured) / timeOf(ratio.against), ratio.limit);
            }
        }
        if (const auto large = medians_.find("check/500x99"); large != medians_.end()) {
            // The median run also carries the medians of the counters, and `addProcess` sets this
            // one for every process benchmark.
            printRow("large: peak memory in MiB", large->second.counters.at(peakMemory), 100);
        }
    }

private:
    // Every benchmark reports in milliseconds, so the unit cancels out in a ratio.
    double timeOf(const char* name) const { return medians_.at(name).GetAdjustedRealTime(); }

    // A value equal to the limit still meets it: with a limit of 2.5, 2.5 passes and 2.6 is
    // marked.
    static void printRow(const char* title, double value, double limit) {
        std::printf("%-42s %9.2f %8.1f%s\n", title, value, limit, value <= limit ? "" : "  MISSED");
    }

    std::map<std::string, Run> medians_;
    bool failed_ = false;
};

}  // namespace
}  // namespace kalvo::benchmarks

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Declared before the run and destroyed after it, because the registered benchmarks keep a
    // reference to it.
    const kalvo::host::LoadedPlugin host;
    kalvo::benchmarks::addBenchmarks(host);

    kalvo::benchmarks::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A failed benchmark ends with status 1 and without ratios, while a missed limit is only
    // marked in the table and leaves the status at 0.
    if (reporter.failed()) {
        return 1;
    }
    reporter.printRatios();
}
