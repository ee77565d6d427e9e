/*
 * Drives the resolution menu with scripted keys and checks that the configuration and the graphics
 * device end up in agreement. A script holds one digit for each call of ResolutionChooser, and the
 * machine must have been through InstallGraphics and GraphicsStartUp first. For the EGA and VGA
 * family a choice may change the driver too; for the other adapter tried it changes just the mode.
 */
#include "gfxconfig/ResolutionChooser.h"

#include "gfxconfig/GraphicsSetup.h"
#include "support/TestPc.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Every move between two entries of the family leaves a started device in the mode
// the configuration names, ready for the next drawing.
TEST(ResolutionChooser, EveryMoveWithinTheFamilyStartsTheDevice) {
    for (const int adapter : {3, 4, 5, 9, 10}) {
        // Started only to learn the last choice, which sets the bounds of both loops.
        TestPc probe("", adapter);
        InstallGraphics(probe.P);
        GraphicsStartUp(probe.P);
        const int lastChoice = probe.P.Config.LastChoice;
        for (int from = 0; from <= lastChoice; ++from) {
            for (int to = 0; to <= lastChoice; ++to) {
                // "20" chooses entry 2 and then entry 0; equal digits cover choosing the current
                // entry again.
                const std::string keys = std::to_string(from) + std::to_string(to);
                TestPc pc(keys, adapter);
                InstallGraphics(pc.P);
                GraphicsStartUp(pc.P);
                ResolutionChooser(pc.P);
                ResolutionChooser(pc.P);
                const GraphConfig& config = pc.P.Config;
                const DriverAndMode target = EmulationTarget(adapter, to);
                const std::string where = "adapter " + std::to_string(adapter) + ", " + keys;
                EXPECT_EQ(pc.Pc.Gfx.LastGraphError(), 0) << where;
                EXPECT_EQ((DriverAndMode{config.Driver, config.Mode}), target) << where;
                EXPECT_EQ(pc.Pc.Gfx.CurrentDriver(), target.Driver) << where;
                // The chooser leaves the text screen up, so the mode is checked only after it is
                // entered here.
                EXPECT_FALSE(pc.Pc.Gfx.GraphicsShown()) << where;
                pc.Pc.Gfx.EnterGraphMode(config.Mode);
                EXPECT_TRUE(pc.Pc.Gfx.GraphicsShown()) << where;
                EXPECT_EQ(pc.Pc.Gfx.CurrentGraphMode(), target.Mode) << where;
            }
        }
    }
}

TEST(ResolutionChooser, OtherAdaptersChangeOnlyTheMode) {
    TestPc pc("04", 1);
    InstallGraphics(pc.P);
    GraphicsStartUp(pc.P);
    ResolutionChooser(pc.P);
    EXPECT_EQ(pc.P.Config.Mode, 0);
    EXPECT_EQ(pc.Pc.Gfx.CurrentGraphMode(), 0);
    ResolutionChooser(pc.P);
    EXPECT_EQ(pc.P.Config.Driver, 1);
    EXPECT_EQ(pc.P.Config.Mode, 4);
    EXPECT_EQ(pc.Pc.Gfx.MaxX(), 639);
    EXPECT_EQ(pc.Pc.Gfx.LastGraphError(), 0);
}

} // namespace
