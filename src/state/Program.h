#pragma once

#include "conic/ConicAnalysis.h"
#include "conic/ExactConic.h"
#include "platform/Machine.h"
#include "state/GraphConfig.h"
#include "state/PlotTypes.h"
#include "state/SaveMemory.h"

#include <cstdint>
#include <optional>

// All program-wide state; every operation receives it by reference.
struct Program {
    explicit Program(Machine& pc) : Pc(pc) {}

    ConicMatrix Matrix;
    // The full edition's coefficients as typed, exactly; none in the demo edition.
    std::optional<ExactTerms> Exact;
    AnalysisResults Analysis;
    PlotRegion Region;
    PlotFrame Frame;
    GraphConfig Config;
    SaveMemory Save;
    bool QuitFlag = false;
    bool OverflowFlag = false;
    bool TraceStopped = false;
    std::uint8_t MenuEntryCount = 3;
    // The command list's band, in lines of TH from 9 TH down: one more for a sixth command.
    std::uint8_t CommandBandLines = 6;
    // Every coefficient editable, decimal commas, the notable elements; chosen at launch.
    bool FullEdition = false;
    Machine& Pc;
};
