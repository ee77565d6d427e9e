#pragma once

#include "platform/AdapterNumbers.h"
#include "platform/GfxDrivers.h"
#include "platform/GfxText.h"
#include "platform/GfxTextRecord.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ViewPort {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Clip = true;
    bool operator==(const ViewPort&) const = default;
};

// LastGraphError codes.
inline constexpr int GR_OK = 0;
inline constexpr int GR_NOT_STARTED = -1;       // drawing before InitGraph or after ShutGraph
inline constexpr int GR_NOT_DETECTED = -2;      // detection found no adapter
inline constexpr int GR_DRIVER_NOT_LINKED = -3; // the adapter's driver is not installed
inline constexpr int GR_INVALID_DRIVER = -4;    // not an adapter number
inline constexpr int GR_FONT_NOT_LINKED = -8;   // the stroked font is not installed
inline constexpr int GR_INVALID_MODE = -10;     // not a mode of the driver
inline constexpr int GR_ERROR = -11;            // bad viewport, style, image or buffer

// The stroked font linked into the program.
enum class LinkedFont { Trip };

// The emulated graphics adapter with its drawing library: detection, modes,
// viewport, primitives, fonts, images. Adapter numbers: 1 CGA, 2 MCGA, 3 EGA,
// 4 EGA 64 KB, 5 EGA mono, 6 IBM 8514, 7 Hercules, 8 AT&T 400, 9 VGA, 10 3270 PC (named in
// platform/AdapterNumbers.h).
class Graphics {
public:
    // detectedAdapter is what detection finds (0: nothing).
    explicit Graphics(int detectedAdapter = VGA);

    void InstallDriver(LinkedDriver driver);
    void InstallFont(LinkedFont font);

    // driver 0 detects and receives the adapter found, and mode its highest mode; another
    // number starts that adapter's driver in the given mode, or in its highest mode when
    // it has no such mode. Graphics mode is on afterwards, unless LastGraphError says why.
    void InitGraph(int& driver, int& mode);
    std::pair<int, int> ModeRange(int driver) const;
    void EnterGraphMode(int mode);
    int CurrentGraphMode() const;
    void LeaveGraphMode();
    void ShutGraph();
    std::string ModeName(int mode) const;
    std::pair<int, int> DeviceAspect() const;
    int MaxX() const;
    int MaxY() const;
    int MaxColour() const;

    void SetView(int x1, int y1, int x2, int y2, bool clip);
    ViewPort GetView() const;
    void ClearView();
    void ClearScreen();
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawRect(int x1, int y1, int x2, int y2);
    void DrawCircle(int x, int y, int radius);
    // Always writes the colour: the write mode governs lines, rectangles, circles and text.
    void PlotPixel(int x, int y, int colour);
    // In XOR mode every pixel of one line, rectangle, circle or text is flipped once.
    void SetXorMode(bool on);
    void SetDrawColour(int colour);
    int GetDrawColour() const;
    void SetBackColour(int colour);
    int GetBackColour() const;

    // font 0: 8x8 bitmap; font 1: the stroked font.
    void SelectFont(int font, int direction, int size);
    void ScaleFont(int mx, int dx, int my, int dy);
    void DrawText(int x, int y, std::string_view text);
    int TextHeightOf(std::string_view text) const;
    int TextWidthOf(std::string_view text) const;

    // Bytes of the image of a rectangle; 0 when it would exceed 65,535.
    std::uint16_t ImageBytes(int x1, int y1, int x2, int y2) const;
    void CaptureImage(int x1, int y1, int x2, int y2, std::span<std::uint8_t> image) const;
    void ShowImage(int x, int y, std::span<const std::uint8_t> image);
    // 0 or a negative code; reading clears it.
    int LastGraphError();

    // What the monitor shows, for hosts and dumps.
    bool GraphicsShown() const;
    int DetectedAdapter() const;
    int CurrentDriver() const;
    int Width() const { return MaxX() + 1; }
    int Height() const { return MaxY() + 1; }
    // Colour indices, row by row, Width() x Height().
    std::span<const std::uint8_t> Framebuffer() const;
    // RGB of every colour index of the current mode (MaxColour() + 1 entries).
    std::span<const Rgb> Palette() const;
    // The texts now on the screen, for hosts that show them as characters.
    std::span<const DrawnText> DrawnTexts() const { return texts_.Texts(); }
    // Grows on every change of the framebuffer or of what is shown.
    std::uint64_t Version() const;

private:
    // False, with the error set, before InitGraph and after ShutGraph.
    bool Ready();
    // Where drawing may land, in screen coordinates.
    PixelRect ClipRect() const;
    struct PixelWriter;
    PixelWriter Writer();
    void Apply(std::span<const Pixel> pixels);
    void Changed() { ++version_; }

    int hardware_;     // what detection finds
    int detected_ = 0; // reported once the device has been started
    std::array<bool, 4> installed_{};
    bool strokedFontInstalled_ = false;
    bool started_ = false;
    bool shown_ = false;
    int driver_ = 0, mode_ = 0;
    int width_ = 1, height_ = 1, maxColour_ = 0;
    std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(1);
    std::vector<Rgb> palette_ = std::vector<Rgb>(1);
    ViewPort view_;
    int drawColour_ = 0, backColour_ = 0;
    bool xor_ = false;
    TextStyle style_;
    // Captures are remembered too, so that a shown image brings back its texts.
    mutable GfxTextRecord texts_;
    ScaledFont font_; // style_ as last drawn with
    // Set by failed operations, const ones included, until it is read.
    mutable int lastError_ = GR_OK;
    std::uint64_t version_ = 0;
};
