#include "hosts/common/Scaling.h"

#include "hosts/common/Screenshot.h"
#include "support/Session.h"

#include <fstream>
#include <gtest/gtest.h>
#include <png.h>

namespace {

// Neighbouring pixels always differ, so any blending shows.
RgbImage Checkerboard(int width, int height) {
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels are added row by row, with blue where x + y is even, so (0, 0) is blue.
            image.Pixels.push_back((x + y) % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 170});
        }
    }
    return image;
}

TEST(Scaling, LetterboxIsTheLargestCentred4By3Rectangle) {
    struct Case {
        int Width, Height;
        Rect Box;
    };
    // In 1920 x 1080 the height limits: 1080 * 4 / 3 = 1440 wide, and the 480 left over put the
    // box at x = 240. In 1001 x 751 the width limits: 750.75 is cut to 750, and the odd row leaves
    // y at 0.
    for (const Case& c :
         {Case{720, 540, {0, 0, 720, 540}}, Case{1920, 1080, {240, 0, 1440, 1080}},
          Case{800, 800, {0, 100, 800, 600}}, Case{2880, 1800, {240, 0, 2400, 1800}},
          Case{1001, 751, {0, 0, 1001, 750}}}) {
        EXPECT_EQ(Letterbox(c.Width, c.Height), c.Box) << c.Width << "x" << c.Height;
    }
}

TEST(Scaling, RepetitionReachesTheTargetWithWholeFactors) {
    struct Case {
        Size Source, Target, Factors;
    };
    // Each factor is rounded up on its own: 540 / 400 = 1.35 becomes 2, and 1080 / 348 = 3.1
    // becomes 4. A target smaller than the source still gives 1.
    for (const Case& c :
         {Case{{720, 400}, {720, 540}, {1, 2}}, Case{{320, 200}, {1600, 1200}, {5, 6}},
          Case{{640, 480}, {640, 480}, {1, 1}}, Case{{640, 480}, {600, 450}, {1, 1}},
          Case{{720, 348}, {1440, 1080}, {2, 4}}}) {
        EXPECT_EQ(RepeatFactors(c.Source, c.Target), c.Factors);
    }
}

TEST(Scaling, WholeMultiplesAreCopiedPixelForPixel) {
    const RgbImage source = Checkerboard(320, 200);
    const RgbImage scaled = ScaleCrisp(source, {1600, 1200});
    ASSERT_EQ(scaled.Width, 1600);
    ASSERT_EQ(scaled.Height, 1200);
    for (int y = 0; y < scaled.Height; ++y) {
        for (int x = 0; x < scaled.Width; ++x) {
            ASSERT_EQ(scaled.At(x, y), source.At(x / 5, y / 6)) << x << "," << y;
        }
    }
}

TEST(Scaling, OtherSizesBlendOnlyAtTheSeamsBetweenPixels) {
    // 720x400 text at 720x540: columns are exact; each output row is one source row, or a mix
    // of two neighbouring rows where a seam falls.
    const RgbImage source = Checkerboard(720, 400);
    const RgbImage scaled = ScaleCrisp(source, {720, 540});
    int exactRows = 0;
    for (int y = 0; y < scaled.Height; ++y) {
        // The source row under the middle of the output row: y = 539 gives 539.5 * 400 / 540 =
        // 399.6, so row 399.
        const int nearest = std::min(399, static_cast<int>((y + 0.5) * 400 / 540));
        bool exact = true;
        for (int x = 0; x < scaled.Width; ++x) {
            const Rgb& got = scaled.At(x, y);
            const Rgb& a = source.At(x, nearest);
            exact = exact && got == a;
            // Blue is 170 in one colour and 255 in the other, so no mix of them can fall below
            // 170.
            ASSERT_GE(got.B, 170) << "a mix of the two colours only, at row " << y;
        }
        exactRows += exact;
    }
    EXPECT_GE(exactRows, 540 / 2) << "at least every other row is a source row, unblended";
}

TEST(Scaling, ScreenshotsAre4By3AndAtLeast1200RowsTall) {
    struct Case {
        Size Source, Shot;
    };
    // The height is the smallest whole multiple of the source that reaches 1200, and the width
    // follows as 4/3 of it. For 640 x 350 that is 4 * 350 = 1400 and 1866.67, rounded to 1867.
    for (const Case& c : {Case{{320, 200}, {1600, 1200}}, Case{{640, 480}, {1920, 1440}},
                          Case{{720, 400}, {1600, 1200}}, Case{{640, 200}, {1600, 1200}},
                          Case{{640, 350}, {1867, 1400}}}) {
        EXPECT_EQ(ScreenshotSize(c.Source), c.Shot);
    }
}

TEST(Scaling, StartingScaleIsTheLargestWholeMultipleThatFits) {
    struct Case {
        Size Desktop;
        int Scale;
    };
    // The results fit steps of 720 x 540: 1392 / 540 = 2.6 gives 2, and 1440 x 1080 fits 2
    // exactly. A desktop too small for one step still gets 1.
    for (const Case& c : {Case{{1920, 1032}, 1}, Case{{2560, 1392}, 2}, Case{{600, 400}, 1},
                          Case{{3840, 2112}, 3}, Case{{1440, 1080}, 2}}) {
        EXPECT_EQ(ScaleToFit(c.Desktop), c.Scale) << c.Desktop.W << "x" << c.Desktop.H;
    }
}

TEST(Screenshot, TakesTheFirstFreeNumber) {
    const TempDir dir;
    const RgbImage shown = Checkerboard(8, 6);
    EXPECT_EQ(WriteScreenshot(shown, dir), dir / "SCREEN-001.png");
    // A gap before a taken number: 002 is used next, and then 003 is skipped for 004.
    std::ofstream(dir / "SCREEN-003.png") << "x";
    EXPECT_EQ(WriteScreenshot(shown, dir), dir / "SCREEN-002.png");
    EXPECT_EQ(WriteScreenshot(shown, dir), dir / "SCREEN-004.png");
    EXPECT_EQ(FileText(dir / "SCREEN-003.png"), "x");
}

// A link planted under the next name, even one that leads nowhere yet, is passed over and
// never followed out of the folder.
TEST(Screenshot, NeverWritesThroughALink) {
    const TempDir dir;
    const TempDir outside;
    // The link's target does not exist, so a check that follows links would take the name for
    // free.
    std::filesystem::create_symlink(outside / "planted.png", dir / "SCREEN-001.png");
    EXPECT_EQ(WriteScreenshot(Checkerboard(8, 6), dir), dir / "SCREEN-002.png");
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "SCREEN-001.png"));
}

TEST(Screenshot, WritesTheShownScreenEnlargedTo4By3) {
    const TempDir dir;
    std::ofstream(dir / "SCREEN-001.png") << "taken";
    const RgbImage shown = Checkerboard(320, 200);
    const auto path = WriteScreenshot(shown, dir);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, dir / "SCREEN-002.png");

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // libpng's simplified reader needs the version set before this call; the output format is
    // chosen after it, and only then is the buffer size known.
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path->c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 1600u);
    EXPECT_EQ(image.height, 1200u);
    auto at = [&](int x, int y) {
        // Three bytes a pixel, rows of 1600 without padding: pixel (5, 0) starts at byte 15.
        const std::size_t i = (static_cast<std::size_t>(y) * 1600 + x) * 3;
        return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    EXPECT_EQ(at(0, 0), shown.At(0, 0));
    // Each source pixel becomes a block 5 wide and 6 high, so output column 5 is the first of
    // source column 1.
    EXPECT_EQ(at(5, 0), shown.At(1, 0));
    EXPECT_EQ(at(1599, 1199), shown.At(319, 199));
}

TEST(Screenshot, UnwritableFolderGivesNothing) {
    // Failure comes back as an empty result, not as an exception.
    EXPECT_FALSE(WriteScreenshot(Checkerboard(4, 3), "/nonexistent/folder"));
}

} // namespace
