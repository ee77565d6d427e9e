/*
 * Follows a saved picture from its file name to its pixels. The digits in the name give candidate
 * modes, ChooseFormat settles on one by the file's size and header or returns the reasons for
 * refusing, and DecodePicture turns the bytes into one colour index a pixel. The file is a
 * four-byte header, the pixel rows and two closing bytes.
 */
#include "platform/PictureDecoder.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureFile, SizesOfTheModesThatCanBeSaved) {
    struct Case {
        PictureMode Mode;
        std::size_t Size; // 0: not saved
    };
    // Each size is the row bytes times the rows times the planes, plus 6: 320 pixels at 2 bits
    // take 80 bytes, and 80 * 200 + 6 = 16006. Four planes of 640 x 200 give 4 * 80 * 200 + 6 =
    // 64006.
    const Case cases[] = {
        {{1, 0}, 16006},  {{1, 1}, 16006}, {{2, 3}, 16006}, {{1, 4}, 16006}, {{2, 4}, 16006},
        {{2, 5}, 38406},  {{3, 0}, 64006}, {{4, 0}, 64006}, {{9, 0}, 64006}, {{7, 0}, 31326},
        {{10, 0}, 31506}, {{1, 5}, 0},     {{3, 1}, 0},     {{9, 1}, 0},     {{9, 2}, 0},
        {{5, 3}, 0},      {{6, 0}, 0},     {{8, 0}, 0},
    };
    for (const auto& c : cases) {
        auto format = PictureFormatOf(c.Mode);
        EXPECT_EQ(format ? PictureSize(*format) : 0, c.Size) << c.Mode.Driver << "/" << c.Mode.Mode;
    }
}

TEST(PictureFile, NameDigitsGiveTheCandidateModes) {
    // The digits must end the name, after the given marker, whose case does not matter; earlier
    // dots are ignored, and an empty marker matches nothing.
    EXPECT_EQ(ModeDigitsOfName("ELLISSEc.11", "c."), "11");
    EXPECT_EQ(ModeDigitsOfName("ABC.DEFc.90", "c."), "90");
    EXPECT_EQ(ModeDigitsOfName("XC.70", "c."), "70");
    EXPECT_EQ(ModeDigitsOfName("disegni.fil", "c."), std::nullopt);
    EXPECT_EQ(ModeDigitsOfName("Xc.11.png", "c."), std::nullopt);
    EXPECT_EQ(ModeDigitsOfName("ELLISSEc.11", "C."), "11");
    EXPECT_EQ(ModeDigitsOfName("ELLISSEc.11", "x."), std::nullopt);
    EXPECT_EQ(ModeDigitsOfName("ELLISSEc.11", ""), std::nullopt);
    // "10" can be read as adapter 1 mode 0 or as adapter 10 mode 0, so both are returned and the
    // file's contents must decide.
    EXPECT_EQ(ModesOfDigits("10"), (std::vector<PictureMode>{{1, 0}, {10, 0}}));
    EXPECT_EQ(ModesOfDigits("11"), (std::vector<PictureMode>{{1, 1}}));
    EXPECT_EQ(ModesOfDigits("25"), (std::vector<PictureMode>{{2, 5}}));
    EXPECT_TRUE(ModesOfDigits("1").empty());
    EXPECT_TRUE(ModesOfDigits("a1").empty());
}

// Width and height are stored less one, low byte first: 720 gives 719, bytes 0xCF and 0x02. The
// size must be at least 4 for the header to fit.
std::vector<std::uint8_t> Blank(int width, int height, std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    bytes[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
    bytes[1] = static_cast<std::uint8_t>((width - 1) >> 8);
    bytes[2] = static_cast<std::uint8_t>((height - 1) & 0xFF);
    bytes[3] = static_cast<std::uint8_t>((height - 1) >> 8);
    return bytes;
}

TEST(PictureFile, TheHeaderSettlesCgaModeZeroAgainstThe3270) {
    const auto both = ModesOfDigits("10");
    auto cga = ChooseFormat(Blank(320, 200, 16006), both);
    ASSERT_TRUE(std::holds_alternative<ChosenFormat>(cga));
    EXPECT_EQ(std::get<ChosenFormat>(cga).Mode, (PictureMode{1, 0}));
    auto pc3270 = ChooseFormat(Blank(720, 350, 31506), both);
    ASSERT_TRUE(std::holds_alternative<ChosenFormat>(pc3270));
    EXPECT_EQ(std::get<ChosenFormat>(pc3270).Mode, (PictureMode{10, 0}));
}

TEST(PictureFile, BytesThatDoNotFitTheirModeAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::uint8_t> Bytes;
        std::string_view Digits;
        std::string Reason;
    };
    // With several candidates the reasons are joined by a semicolon, in candidate order. The size
    // is checked before the header: 640 x 200 does not match 720 x 350 either, yet the size is
    // what is reported, and an empty file is refused by its size as well.
    const Case cases[] = {
        {Blank(320, 200, 16005), "11",
         "16005 bytes, but a picture of adapter 1 mode 1 (320 x 200) has 16006"},
        {Blank(640, 200, 16006), "10",
         "the header gives 640 x 200, but adapter 1 mode 0 is 320 x 200; 16006 bytes, but a "
         "picture of adapter 10 mode 0 (720 x 350) has 31506"},
        {Blank(640, 200, 16006), "70",
         "16006 bytes, but a picture of adapter 7 mode 0 (720 x 348) has 31326"},
        {Blank(640, 200, 16006), "21",
         "the header gives 640 x 200, but adapter 2 mode 1 is 320 x 200"},
        {Blank(640, 350, 16006), "92", "adapter 9 mode 2 is not a mode pictures are saved in"},
        {{}, "30", "0 bytes, but a picture of adapter 3 mode 0 (640 x 200) has 64006"},
        {Blank(320, 200, 16006), "x1", "no adapter and mode digits"},
    };
    for (const auto& c : cases) {
        auto chosen = ChooseFormat(c.Bytes, ModesOfDigits(c.Digits));
        ASSERT_TRUE(std::holds_alternative<std::string>(chosen)) << c.Digits;
        EXPECT_EQ(std::get<std::string>(chosen), c.Reason);
    }
}

TEST(PictureFile, DecodesPackedPixelsAndColourPlanes) {
    // The fields are width, height, bits a pixel and planes. The first pixel sits in the highest
    // bits, so 00 01 10 11 reads as 0, 1, 2, 3.
    PictureFormat cga{4, 1, 2, 1};
    std::vector<std::uint8_t> packed{3, 0, 0, 0, 0b00'01'10'11, 0, 0};
    EXPECT_EQ(DecodePicture(packed, cga), (std::vector<std::uint8_t>{0, 1, 2, 3}));
    // Nine pixels need a second byte in each plane's row, which tests the rounding up. Pixel 8 is
    // set in planes 3 and 0, so its colour is 8 + 1 = 9.
    PictureFormat ega{9, 1, 1, 4};
    // Planes 3, 2, 1, 0, two bytes each; pixel 8 is the first bit of each second byte.
    std::vector<std::uint8_t> planes{8,    0,    0,    0,    0x80, 0x80, 0x40,
                                     0x00, 0x20, 0x00, 0x10, 0x80, 0,    0};
    EXPECT_EQ(DecodePicture(planes, ega), (std::vector<std::uint8_t>{8, 4, 2, 1, 0, 0, 0, 0, 9}));
}

} // namespace
