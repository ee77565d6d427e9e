#include "platform/Png.h"

#include "support/Session.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

// The bit depth byte of the header chunk, which follows the 8-byte signature, the chunk's
// length and type, and the width and height.
int StoredBitDepth(const std::filesystem::path& png) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    return bytes.size() > 24 ? static_cast<unsigned char>(bytes[24]) : -1;
}

// Pictures whose widths leave a part-filled last byte in every packed row.
TEST(IndexedPng, PixelsComeBackAtTheFewestBitsThatHoldThem) {
    struct Case {
        int Width, Height;
        std::size_t Colours;
        int Depth;
    };
    const Case cases[] = {
        {13, 5, 2, 1}, {7, 3, 4, 2}, {641, 4, 16, 4}, {3, 2, 256, 8}, {5, 1, 3, 2}, {1, 1, 1, 1},
    };
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Width << "x" << c.Height << ", " << c.Colours << " colours");
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.Width) * c.Height);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = static_cast<std::uint8_t>((i * 7 + i / 3) % c.Colours);
        }
        std::vector<Rgb> palette(c.Colours);
        for (std::size_t i = 0; i < palette.size(); ++i) {
            palette[i] = Rgb{static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(255 - i)};
        }
        const auto png = dir / "picture.png";
        ASSERT_TRUE(WriteIndexedPng(png, c.Width, c.Height, pixels, palette));
        EXPECT_EQ(StoredBitDepth(png), c.Depth);
        const IndexedImage image = ReadIndexedPng(png);
        EXPECT_EQ(image.Width, c.Width);
        EXPECT_EQ(image.Pixels, pixels);
    }
}

// An index with no colour would be stored as some other pixel, or not at all.
TEST(IndexedPng, AnIndexBeyondThePaletteIsNotWritten) {
    const TempDir dir;
    const std::vector<std::uint8_t> pixels{0, 1, 16, 2};
    EXPECT_FALSE(WriteIndexedPng(dir / "picture.png", 4, 1, pixels, std::vector<Rgb>(16)));
}

} // namespace
