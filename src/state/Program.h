#pragma once

#include "platform/Machine.h"
#include "state/ConicTypes.h"
#include "state/GraphConfig.h"
#include "state/PlotTypes.h"
#include "state/SaveMemory.h"

#include <cstdint>

// All program-wide state; every operation receives it by reference.
struct Program {
    explicit Program(Machine& pc) : Pc(pc) {}

    ConicMatrix Matrix;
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
