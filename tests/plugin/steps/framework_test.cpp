/*
 * Tests how steps are combined, using a step that answers a fixed code and leaves one error record
 * per call. A composite runs its steps in order on one declaration and merges their codes, while
 * the loop hands each block of the delivery to its steps through an adapter. Counting the records
 * shows how many steps ran, and the tickets in them show which blocks were reached.
 */
#include "plugin/steps/step_adapters.h"
#include "tests/plugin/support/request_case.h"

namespace kalvo::zub2 {
namespace {

using enum HostResultCode;
using testing::ElementsAre;

/// Answers a fixed code, and leaves an error with the block's ticket as a trace.
class FixedStep final : public IErklProcessingStep {
public:
    explicit FixedStep(HostResultCode code) : code_(code) {}

    HostResultCode process(iface::IVorgangParameter& /*parameters*/, ZUBErklDaten& declaration,
                           const ProcessingContext& /*context*/, ZubResultCollection& results) override {
        // One record per call is what lets the tests count steps. The ticket names the block that
        // was visited.
        results.addFehler({.fachlicheId = declaration.getNutzdatenTicket()});
        return code_;
    }

private:
    HostResultCode code_;
};

// The adapter lets a step written for declarations run among steps for general blocks. Ownership
// passes from the step to the adapter, the composite and finally the loop.
LoopNutzdaten loopOver(HostResultCode code) {
    auto steps = std::make_unique<NutzdatenProcessingSteps>();
    steps->add<ErklProcessingStepAdapter>(std::make_unique<FixedStep>(code));
    return LoopNutzdaten(std::move(steps));
}

// Hints and errors let the run go on, and the graver of the two is kept whatever the order. Any
// other code ends the run at once and replaces what was merged before: ErrorsFound,
// InternalFailure, Success gives InternalFailure after two steps.
TEST(Composite, MergesCodesAndStopsAtTheFirstRefusal) {
    const struct {
        std::vector<HostResultCode> codes;
        HostResultCode merged;
        std::size_t stepsRun;
    } cases[] = {
        {{}, Success, 0},
        {{HintsFound, Success}, HintsFound, 2},
        {{HintsFound, Success, ErrorsFound}, ErrorsFound, 3},
        {{ErrorsFound, HintsFound, Success}, ErrorsFound, 3},
        {{ErrorsFound, InternalFailure, Success}, InternalFailure, 2},
        {{HostResultCode{5}, ErrorsFound}, HostResultCode{5}, 1},
    };
    for (const auto& [codes, merged, stepsRun] : cases) {
        test::Case request;
        ErklProcessingSteps steps("Probe");
        for (const HostResultCode code : codes) {
            steps.add<FixedStep>(code);
        }
        // run takes an rvalue, hence the move. The closing debug line is expected even when a step
        // ended the run early.
        EXPECT_EQ(request.run(std::move(steps)), merged);
        EXPECT_EQ(request.results.getFehlerAnzahl(), stepsRun);
        EXPECT_THAT(request.host.logged(LogLevel::Debug),
                    ElementsAre("Beginne Verarbeitung von Probe", "Beende Verarbeitung von Probe"));
    }
}

using Loop = test::RequestTest;

TEST_F(Loop, VisitsEachBlockAndReportsProgress) {
    addDeclaration("T2");
    // ErrorsFound from the first block doesn't keep the loop from the second.
    EXPECT_EQ(run(loopOver(ErrorsFound)), ErrorsFound);
    EXPECT_THAT(errorIds(), ElementsAre("T1", "T2"));
    const auto at = [](int position) { return std::tuple(iface::ProgressPhase::Processing, position, 2); };
    // Two blocks give three reports, from 0 of 2 at the start to 2 of 2 at the end.
    EXPECT_THAT(host.progress, ElementsAre(at(0), at(1), at(2)));
    EXPECT_THAT(host.log, testing::IsEmpty());
}

TEST_F(Loop, StopsAtABlockThatIsNoDeclarationAndNeedsADelivery) {
    // Without a progress service the loop still has to work.
    host.remove(iface::HostServiceId::Progress);
    // A plain ZUBDaten is no declaration, so the loop ends there: T1 has left its record, T3 is
    // never reached.
    ZUBNutzdatenListe::of(request)->add(std::make_unique<ZUBDaten>());
    addDeclaration("T3");
    EXPECT_EQ(run(loopOver(Success)), InconsistentState);
    EXPECT_THAT(errorIds(), ElementsAre("T1"));
    // A missing delivery returns the same code as the wrong kind of block; only the log message
    // differs.
    request.nutzdaten.reset();
    EXPECT_EQ(run(loopOver(Success)), InconsistentState);
    EXPECT_THAT(host.errors(),
                ElementsAre("Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor",
                            "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"));
}

}  // namespace
}  // namespace kalvo::zub2
