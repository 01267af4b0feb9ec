#pragma once

#include "plugin/steps/processing_step.h"
#include "runtime/core/api/applikations_bed.h"
#include "runtime/core/api/ergebnis.h"

namespace kalvo::zub2 {

/// A condition that the rules ask of the plug-in, which answers from the request.
class ZubApplikationsbedingung : public durvanrules_39_0::IApplikationsBed {
public:
    /// What a rule run works on; all null before the first run, and valid only during a run.
    struct Run {
        iface::IVorgangParameter* parameters = nullptr;
        const ZUBDaten* block = nullptr;
        const ProcessingContext* context = nullptr;
        durvanrules_39_0::IErgebnis* ergebnis = nullptr;
    };

    void setContext(const Run& run) { run_ = run; }
    const Run& getContext() const { return run_; }
    const ZUBDaten* getDaten() const { return run_.block; }

private:
    Run run_;
};

/// Holds when the declaration asks for its tax notice.
class CheckBescheid final : public ZubApplikationsbedingung {
public:
    bool evaluate(const durvanrules_39_0::IDaten& daten, const IIdentifier& feld,
                  const durvanrules_39_0::IdentifierSet& geaenderteFelder,
                  const durvanrules_39_0::IdentifierSet& ungueltigeFelder, durvanrules_39_0::ILogger& logger) override;
};

}  // namespace kalvo::zub2
