/*
 * Starts the graphics of a simulated PC for a given adapter number and checks what the program
 * then believes against what the device shows. InstallGraphics comes before GraphicsStartUp in
 * each test, on a fresh TestPc, because the start-up writes its results into that machine's
 * Config. Expected values come from Config on one side and from Pc.Gfx on the other, so a mode
 * recorded but not entered would be noticed.
 */
#include "gfxconfig/GraphicsSetup.h"
#include "support/TestPc.h"

#include <gtest/gtest.h>

namespace {

struct StartCase {
    int Adapter;
    int Mode;
    std::int16_t LastChoice;
    // Tenths of the mode's size in pixels, rounded: 640 x 480 gives 64 and 48.
    std::int16_t TextScaleX, TextScaleY;
    DrawingColours Colours;
    double Aspect;
};

// The order matches the braces in the tables: asymptotes, frame, axes overlay, main colour.
DrawingColours ColoursOf(const GraphConfig& config) {
    return {config.AsymptoteColour, config.FrameColour, config.AxesOverlayColour,
            config.MainColour};
}

TEST(GraphicsStartUp, StartsInTheAdaptersHighestMode) {
    const std::vector<StartCase> cases{
        {9, 2, 5, 64, 48, {12, 11, 14, 15}, 1.0}, {1, 4, 4, 64, 20, {1, 1, 1, 1}, 0.4167},
        {2, 5, 5, 64, 48, {1, 1, 1, 1}, 1.0},     {3, 1, 4, 64, 35, {12, 11, 14, 15}, 0.7292},
        {4, 1, 4, 64, 35, {1, 1, 2, 3}, 0.7292},  {5, 3, 3, 64, 35, {1, 1, 1, 1}, 0.7292},
        {7, 0, 0, 72, 35, {1, 1, 1, 1}, 0.6444},  {10, 0, 3, 72, 35, {1, 1, 1, 1}, 0.6481},
    };
    for (const StartCase& c : cases) {
        TestPc pc("", c.Adapter);
        InstallGraphics(pc.P);
        GraphicsStartUp(pc.P);
        const GraphConfig& config = pc.P.Config;
        EXPECT_EQ(config.DetectedAdapter, c.Adapter);
        EXPECT_EQ(config.Driver, c.Adapter);
        EXPECT_EQ(config.Mode, c.Mode) << c.Adapter;
        EXPECT_EQ(config.HiMode, c.Mode) << c.Adapter;
        EXPECT_EQ(config.LastChoice, c.LastChoice) << c.Adapter;
        EXPECT_EQ(config.TextScaleX, c.TextScaleX) << c.Adapter;
        EXPECT_EQ(config.TextScaleY, c.TextScaleY) << c.Adapter;
        EXPECT_EQ(ColoursOf(config), c.Colours) << c.Adapter;
        EXPECT_DOUBLE_EQ(config.ASPECT, c.Aspect) << c.Adapter;
        EXPECT_TRUE(pc.Pc.Gfx.GraphicsShown()) << c.Adapter;
        EXPECT_EQ(pc.Pc.Gfx.CurrentGraphMode(), c.Mode) << c.Adapter;
    }
}

TEST(SelectMode, CgaModeOneHasFourColours) {
    TestPc pc("", 1);
    InstallGraphics(pc.P);
    GraphicsStartUp(pc.P);
    // A value no mode yields, so that 0.8333 below can only come from SelectMode working the
    // aspect out again.
    pc.P.Config.ASPECT = 3;
    SelectMode(pc.P, 1);
    EXPECT_EQ(pc.P.Config.Mode, 1);
    EXPECT_EQ(ColoursOf(pc.P.Config), (DrawingColours{1, 1, 2, 3}));
    EXPECT_EQ(pc.P.Config.TextScaleX, 32);
    EXPECT_DOUBLE_EQ(pc.P.Config.ASPECT, 0.8333);
    EXPECT_EQ(pc.Pc.Gfx.MaxX(), 319);
}

TEST(GraphicsStartUp, NoAdapterEndsTheRunWithOneLine) {
    TestPc pc("", 0);
    InstallGraphics(pc.P);
    try {
        GraphicsStartUp(pc.P);
        // Reached only if nothing was thrown; the test needs the ProgramExit, not just the
        // message.
        FAIL() << "the run went on without an adapter";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.Code, 1);
    }
    EXPECT_EQ(pc.Row(1), "Non è stata trovata una scheda grafica adatta: il programma termina.");
    for (int row = 2; row <= 25; ++row) {
        EXPECT_EQ(pc.Row(row), "") << row;
    }
    EXPECT_FALSE(pc.Pc.Gfx.GraphicsShown());
}

} // namespace
