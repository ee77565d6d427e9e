#include "hosts/common/DriveListing.h"

#include "platform/PictureDecoder.h"
#include "support/Session.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A picture of adapter 1 mode 1 (320 x 200, two bits a pixel) with a few pixels set.
std::vector<std::uint8_t> CgaPicture() {
    const PictureFormat format = *PictureFormatOf({1, 1});
    std::vector<std::uint8_t> bytes(PictureSize(format));
    bytes[0] = 319 & 0xFF;
    bytes[1] = 319 >> 8;
    bytes[2] = 199;
    bytes[4] = 0b11100100;
    bytes[4 + 80 * 7] = 0x55;
    return bytes;
}

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

struct DriveListingTest : testing::Test {
    TempDir Drive, Web;
    fs::path Pictures = Web / "pictures";
};

// Every file is listed by its path in the drive; pictures get the PNG the picture-to-PNG tool
// makes of them, and only those that decode.
TEST_F(DriveListingTest, ListsEveryFileAndMakesThePngOfEachPicture) {
    const auto picture = CgaPicture();
    Write(Drive / "IPERBOLEc.11", picture);
    Write(Drive / "SUB" / "ELLISSEc.11", picture);
    Write(Drive / "ROTTOc.11", {1, 2, 3});
    Write(Drive / "disegni.fil", {'a', '\r', '\n'});

    const DriveListing listing = ListDrive(Drive);
    const std::string text = DriveListingText(listing, {}, Drive, Pictures, "c.");
    EXPECT_EQ(text, "IPERBOLEc.11\t" + (Pictures / "IPERBOLEc.11.png").string() +
                        "\n"
                        "ROTTOc.11\t\n"
                        "SUB/ELLISSEc.11\t" +
                        (Pictures / "SUB/ELLISSEc.11.png").string() +
                        "\n"
                        "disegni.fil\t\n");
    EXPECT_EQ(listing.at("disegni.fil").Bytes, 3u);

    const IndexedImage png = ReadIndexedPng(Pictures / "IPERBOLEc.11.png");
    const auto decoded = std::get<ScreenPicture>(PictureOfFile(picture, "11"));
    // As the monitor showed it: 4:3, each pixel a block of 5x6.
    EXPECT_EQ(png.Width, 1600);
    EXPECT_EQ(png.Height, 1200);
    EXPECT_EQ(png.Palette, decoded.Palette);
    for (int y = 0; y < 1200; ++y) {
        for (int x = 0; x < 1600; ++x) {
            ASSERT_EQ(png.At(x, y), decoded.Pixels[static_cast<std::size_t>(y / 6 * 320 + x / 5)])
                << x << "," << y;
        }
    }
    EXPECT_EQ(png.At(0, 0), 3);
    EXPECT_EQ(png.At(3 * 5, 0), 0);
}

// A picture that changes into one that no longer decodes loses its PNG.
TEST_F(DriveListingTest, APictureThatNoLongerDecodesLosesItsPng) {
    Write(Drive / "IPERBOLEc.11", CgaPicture());
    const DriveListing before = ListDrive(Drive);
    DriveListingText(before, {}, Drive, Pictures, "c.");
    ASSERT_TRUE(fs::exists(Pictures / "IPERBOLEc.11.png"));

    Write(Drive / "IPERBOLEc.11", {0});
    const DriveListing now = ListDrive(Drive);
    EXPECT_NE(now, before);
    EXPECT_EQ(DriveListingText(now, before, Drive, Pictures, "c."), "IPERBOLEc.11\t\n");
    EXPECT_FALSE(fs::exists(Pictures / "IPERBOLEc.11.png"));
}

} // namespace
