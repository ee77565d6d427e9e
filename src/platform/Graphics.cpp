/*
 * Emulates a graphics adapter on a buffer with one colour index per byte. InitGraph settles the
 * driver and passes on to EnterGraphMode, which sizes the buffer and resets the drawing state.
 * Drawing calls check Ready, add the viewport's origin, keep within ClipRect and raise the version
 * through Changed, by which a host can notice new content. Failures leave a code in lastError_ for
 * LastGraphError. Text, clears and images are also reported to texts_, which must stay in step
 * with the pixels.
 */
#include "platform/Graphics.h"

#include "platform/AdapterNumbers.h"
#include "platform/GfxImage.h"
#include "platform/GfxModes.h"
#include "platform/GfxRaster.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int DETECT = 0;

// The enumerator's value is the index into installed_, which has four flags, so values must stay
// within 0 to 3.
std::size_t DriverSlot(LinkedDriver driver) {
    return static_cast<std::size_t>(driver);
}

std::optional<ImageFormat> ImageFormatOf(int driver, int colours) {
    const std::optional<LinkedDriver> linked = DriverServing(driver);
    if (!linked) {
        return std::nullopt;
    }
    return ImageFormat{ImageLayoutOf(*linked), colours == 4 ? 2 : 1};
}

struct ImageSize {
    std::int64_t Width, Height;
};

// Corners are inclusive and may come in either order: 3 and 10, or 10 and 3, give 8. The 64-bit
// difference holds even the distance between the two extremes of int.
ImageSize SizeOfRect(int x1, int y1, int x2, int y2) {
    const auto extent = [](std::int64_t a, std::int64_t b) { return (a > b ? a - b : b - a) + 1; };
    return {extent(x1, x2), extent(y1, y2)};
}

constexpr std::int64_t MAX_IMAGE_BYTES = 65535;

} // namespace

Graphics::Graphics(int detectedAdapter) : hardware_(detectedAdapter) {}

void Graphics::InstallDriver(LinkedDriver driver) {
    installed_[DriverSlot(driver)] = true;
}

void Graphics::InstallFont(LinkedFont) {
    strokedFontInstalled_ = true;
}

// The caller's driver and mode are written only once the checks have passed; a refused start
// leaves them, and a device already running, as they were.
void Graphics::InitGraph(int& driver, int& mode) {
    // Recorded whatever driver is asked for, and even when the start then fails.
    detected_ = hardware_;
    int wanted = driver;
    int wantedMode = mode;
    if (wanted == DETECT) {
        if (hardware_ == NO_ADAPTER) {
            lastError_ = GR_NOT_DETECTED;
            return;
        }
        wanted = hardware_;
        wantedMode = ModeRangeOf(wanted).second;
    }
    if (wanted < CGA || wanted > PC3270) {
        lastError_ = GR_INVALID_DRIVER;
        return;
    }
    const std::optional<LinkedDriver> linked = DriverServing(wanted);
    if (!linked || !installed_[DriverSlot(*linked)]) {
        lastError_ = GR_DRIVER_NOT_LINKED;
        return;
    }
    // The mode passed along when a driver is restarted may belong to the previous
    // driver; the driver then starts in its highest mode and reports it back.
    if (!FindMode(wanted, wantedMode)) {
        wantedMode = ModeRangeOf(wanted).second;
    }
    driver = wanted;
    mode = wantedMode;
    // Both must be set before EnterGraphMode, which refuses to work unless started_ is true and
    // looks the mode up under driver_.
    driver_ = wanted;
    started_ = true;
    EnterGraphMode(wantedMode);
}

std::pair<int, int> Graphics::ModeRange(int driver) const {
    return ModeRangeOf(driver);
}

// Also the way back after LeaveGraphMode, but not to the old picture: pixels, viewport, colours,
// write mode and text style all start afresh. An invalid mode changes nothing except the error.
void Graphics::EnterGraphMode(int mode) {
    if (!Ready()) {
        return;
    }
    const std::optional<ModeFacts> facts = FindMode(driver_, mode);
    if (!facts) {
        lastError_ = GR_INVALID_MODE;
        return;
    }
    mode_ = mode;
    width_ = facts->Width;
    height_ = facts->Height;
    // The highest index doubles as a bit mask for colours passed in, which suits colour counts
    // that are powers of two: 16 colours give 15, and colour 17 becomes 1.
    maxColour_ = facts->Colours - 1;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    palette_.assign(facts->Palette.begin(), facts->Palette.end());
    view_ = {0, 0, width_ - 1, height_ - 1, true};
    backColour_ = 0;
    drawColour_ = maxColour_;
    xor_ = false;
    style_ = TextStyle{};
    // Forgets the listed texts but not the captures, so an image taken before the mode change can
    // still bring its texts back.
    texts_.ClearedAll();
    shown_ = true;
    Changed();
}

int Graphics::CurrentGraphMode() const {
    return mode_;
}

// Only hides the picture. The device stays started, so drawing goes on changing the hidden pixels.
void Graphics::LeaveGraphMode() {
    shown_ = false;
    Changed();
}

// The last mode's size, pixels and driver number stay readable; only calls that need a started
// device are refused.
void Graphics::ShutGraph() {
    started_ = false;
    shown_ = false;
    Changed();
}

std::string Graphics::ModeName(int mode) const {
    const std::optional<ModeFacts> facts = FindMode(driver_, mode);
    return facts ? std::string(facts->Name) : std::string();
}

std::pair<int, int> Graphics::DeviceAspect() const {
    return {AspectXOf(width_, height_), 10000};
}

int Graphics::MaxX() const {
    return width_ - 1;
}
int Graphics::MaxY() const {
    return height_ - 1;
}
int Graphics::MaxColour() const {
    return maxColour_;
}

void Graphics::SetView(int x1, int y1, int x2, int y2, bool clip) {
    if (!Ready()) {
        return;
    }
    // Corners are screen coordinates, not relative to the current viewport. ClearView indexes the
    // buffer with them unchecked, so nothing outside the screen may get into view_; a refused call
    // keeps the old viewport.
    if (x1 < 0 || y1 < 0 || x2 > MaxX() || y2 > MaxY() || x1 > x2 || y1 > y2) {
        lastError_ = GR_ERROR;
        return;
    }
    view_ = {x1, y1, x2, y2, clip};
}

ViewPort Graphics::GetView() const {
    return view_;
}

void Graphics::ClearView() {
    if (!Ready()) {
        return;
    }
    for (int y = view_.Y1; y <= view_.Y2; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        // X2 belongs to the viewport, hence the + 1 for the end of the range. The whole viewport
        // is cleared whether or not it clips.
        std::fill(row + view_.X1, row + view_.X2 + 1, static_cast<std::uint8_t>(backColour_));
    }
    texts_.Cleared({view_.X1, view_.Y1, view_.X2, view_.Y2});
    Changed();
}

void Graphics::ClearScreen() {
    if (!Ready()) {
        return;
    }
    std::fill(pixels_.begin(), pixels_.end(), static_cast<std::uint8_t>(backColour_));
    texts_.ClearedAll();
    Changed();
}

PixelRect Graphics::ClipRect() const {
    if (view_.Clip) {
        return {view_.X1, view_.Y1, view_.X2, view_.Y2};
    }
    // Without clipping the screen itself is still the limit: PixelWriter checks no bounds and
    // relies on this rectangle to stay inside the buffer.
    return {0, 0, MaxX(), MaxY()};
}

// Puts one pixel of a primitive: the colour, or in XOR mode the colour flipped in.
struct Graphics::PixelWriter {
    std::uint8_t* Base;
    std::int64_t Width;
    std::uint8_t Colour;
    bool Xor;
    void operator()(std::int64_t x, std::int64_t y) const {
        // In XOR mode a second write restores the first value: 5 flipped with 3 gives 6, and 6
        // with 3 gives 5 again.
        std::uint8_t& at = Base[y * Width + x];
        at = Xor ? at ^ Colour : Colour;
    }
};

// The writer points into pixels_ and copies colour and mode, so it is made anew for each
// primitive; entering a mode may move the buffer.
Graphics::PixelWriter Graphics::Writer() {
    return {pixels_.data(), width_, static_cast<std::uint8_t>(drawColour_), xor_};
}

// The pixels must already be clipped, as nothing is tested here.
void Graphics::Apply(std::span<const Pixel> pixels) {
    const PixelWriter put = Writer();
    for (const Pixel& p : pixels) {
        put(p.X, p.Y);
    }
    Changed();
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
    if (!Ready()) {
        return;
    }
    // Widened before the origin is added, since a coordinate near the limit of int would overflow.
    ForEachLinePixel(std::int64_t{x1} + view_.X1, std::int64_t{y1} + view_.Y1,
                     std::int64_t{x2} + view_.X1, std::int64_t{y2} + view_.Y1, ClipRect(),
                     Writer());
    Changed();
}

void Graphics::DrawRect(int x1, int y1, int x2, int y2) {
    if (!Ready()) {
        return;
    }
    ForEachRectPixel(std::int64_t{x1} + view_.X1, std::int64_t{y1} + view_.Y1,
                     std::int64_t{x2} + view_.X1, std::int64_t{y2} + view_.Y1, ClipRect(),
                     Writer());
    Changed();
}

void Graphics::DrawCircle(int x, int y, int radius) {
    if (!Ready()) {
        return;
    }
    Apply(CirclePixels(std::int64_t{x} + view_.X1, std::int64_t{y} + view_.Y1, radius, ClipRect()));
}

void Graphics::PlotPixel(int x, int y, int colour) {
    if (!Ready()) {
        return;
    }
    const std::int64_t sx = std::int64_t{x} + view_.X1, sy = std::int64_t{y} + view_.Y1;
    if (ClipRect().Contains(sx, sy)) {
        pixels_[static_cast<std::size_t>(sy * width_ + sx)] =
            static_cast<std::uint8_t>(colour & maxColour_);
        Changed();
    }
}

void Graphics::SetXorMode(bool on) {
    xor_ = on;
}

void Graphics::SetDrawColour(int colour) {
    drawColour_ = colour & maxColour_;
}
int Graphics::GetDrawColour() const {
    return drawColour_;
}
void Graphics::SetBackColour(int colour) {
    backColour_ = colour & maxColour_;
}
int Graphics::GetBackColour() const {
    return backColour_;
}

void Graphics::SelectFont(int font, int direction, int size) {
    if (font == STROKED_FONT && !strokedFontInstalled_) {
        lastError_ = GR_FONT_NOT_LINKED;
        return;
    }
    // The device writes horizontally only.
    if ((font != BITMAP_FONT && font != STROKED_FONT) || direction != 0 || size < 1) {
        lastError_ = GR_ERROR;
        return;
    }
    // Replaces the whole style, so factors set earlier by ScaleFont fall back to their defaults;
    // ScaleFont has to come after SelectFont.
    style_ = TextStyle{font, size};
}

void Graphics::ScaleFont(int mx, int dx, int my, int dy) {
    if (mx < 0 || my < 0 || dx <= 0 || dy <= 0) {
        lastError_ = GR_ERROR;
        return;
    }
    style_.Mx = mx;
    style_.Dx = dx;
    style_.My = my;
    style_.Dy = dy;
}

void Graphics::DrawText(int x, int y, std::string_view text) {
    if (!Ready()) {
        return;
    }
    // The scaled font is rebuilt only when the style differs from the one last drawn with, so
    // repeated texts in one style share it.
    if (!(font_.Style() == style_)) {
        font_ = ScaledFont(style_);
    }
    const std::int64_t left = std::int64_t{x} + view_.X1, top = std::int64_t{y} + view_.Y1;
    const PixelRect clip = ClipRect();
    texts_.Drew(left, top, text, style_, drawColour_, xor_, !xor_ && drawColour_ == backColour_,
                clip);
    const PixelWriter put = Writer();
    // Without XOR a pixel written twice ends up the same, and the bitmap font is taken to visit a
    // pixel once, so neither needs the mask below.
    if (!xor_ || style_.Font == BITMAP_FONT) {
        ForEachTextPixel(font_, left, top, text, clip, put);
        Changed();
        return;
    }
    // Strokes cross and touch, but XOR must flip each pixel once to be undone by the same text.
    const PixelRect box = StrokedTextBox(font_, left, top, text, clip);
    // Nothing is visible. Going on would turn a zero or negative extent into the size of the mask.
    if (box.Right < box.Left || box.Bottom < box.Top) {
        Changed();
        return;
    }
    const std::int64_t boxWidth = box.Right - box.Left + 1;
    // One flag for each pixel of the box, row by row. In a box 30 wide with its corner at (10,
    // 20), pixel (12, 21) has flag 1 * 30 + 2 = 32.
    std::vector<bool> flipped(static_cast<std::size_t>(boxWidth * (box.Bottom - box.Top + 1)));
    ForEachTextPixel(font_, left, top, text, clip, [&](std::int64_t px, std::int64_t py) {
        // An element of vector<bool> comes back as a proxy, not a bool, so assigning to once sets
        // the flag in flipped. Declared as bool, it would be a mere copy and pixels would flip
        // twice.
        auto once = flipped[static_cast<std::size_t>((py - box.Top) * boxWidth + px - box.Left)];
        if (!once) {
            once = true;
            put(px, py);
        }
    });
    Changed();
}

int Graphics::TextHeightOf(std::string_view) const {
    return TextHeightIn(style_);
}

int Graphics::TextWidthOf(std::string_view text) const {
    return TextWidthIn(style_, text);
}

// Also 0 when the device is not started or no driver serves it; unlike CaptureImage, it sets no
// error.
std::uint16_t Graphics::ImageBytes(int x1, int y1, int x2, int y2) const {
    const std::optional<ImageFormat> format = ImageFormatOf(driver_, maxColour_ + 1);
    if (!started_ || !format) {
        return 0;
    }
    const ImageSize size = SizeOfRect(x1, y1, x2, y2);
    const std::int64_t bytes = ImageByteCount(*format, size.Width, size.Height);
    return bytes > MAX_IMAGE_BYTES ? 0 : static_cast<std::uint16_t>(bytes);
}

void Graphics::CaptureImage(int x1, int y1, int x2, int y2, std::span<std::uint8_t> image) const {
    const std::optional<ImageFormat> format = ImageFormatOf(driver_, maxColour_ + 1);
    if (!started_ || !format) {
        lastError_ = GR_NOT_STARTED;
        return;
    }
    const ImageSize size = SizeOfRect(x1, y1, x2, y2);
    const std::int64_t bytes = ImageByteCount(*format, size.Width, size.Height);
    // Tested before the first byte is written, so a refused capture leaves the caller's buffer
    // untouched.
    if (bytes > MAX_IMAGE_BYTES || static_cast<std::int64_t>(image.size()) < bytes) {
        lastError_ = GR_ERROR;
        return;
    }
    // The corners count from the viewport's origin, but its clipping plays no part: whatever lies
    // on the screen there is captured.
    const std::int64_t left = std::int64_t{std::min(x1, x2)} + view_.X1;
    const std::int64_t top = std::int64_t{std::min(y1, y2)} + view_.Y1;
    const auto width = static_cast<std::size_t>(size.Width);
    const std::int64_t rowBytes = RowBytes(*format, size.Width);
    // The header holds width and height less one, low byte first: a width of 320 is stored as 319,
    // bytes 0x3F and 0x01.
    image[0] = static_cast<std::uint8_t>(size.Width - 1);
    image[1] = static_cast<std::uint8_t>((size.Width - 1) >> 8);
    image[2] = static_cast<std::uint8_t>(size.Height - 1);
    image[3] = static_cast<std::uint8_t>((size.Height - 1) >> 8);
    // Rows wholly on the screen are packed straight from the buffer; the scratch row serves only
    // those that reach beyond it.
    const bool insideColumns = left >= 0 && left + size.Width <= width_;
    std::vector<std::uint8_t> row(insideColumns ? 0 : width);
    for (std::int64_t r = 0; r < size.Height; ++r) {
        const std::int64_t y = top + r;
        std::uint8_t* out = image.data() + IMAGE_HEADER_BYTES + r * rowBytes;
        const std::uint8_t* screenRow = pixels_.data() + y * width_;
        if (insideColumns && y >= 0 && y < height_) {
            PackRow(*format, {screenRow + left, width}, out);
            continue;
        }
        // Off the screen the image holds colour 0.
        row.assign(width, 0);
        if (y >= 0 && y < height_) {
            for (std::size_t i = 0; i < width; ++i) {
                const std::int64_t x = left + static_cast<std::int64_t>(i);
                if (x >= 0 && x < width_) {
                    row[i] = screenRow[x];
                }
            }
        }
        PackRow(*format, row, out);
    }
    image[static_cast<std::size_t>(bytes - 2)] = 0;
    image[static_cast<std::size_t>(bytes - 1)] = 0;
    // The trailer is left out because ShowImage passes on just header and rows. Both must hand
    // over the same range, or the bytes would never compare equal and the texts would be lost.
    texts_.Captured({left, top, left + size.Width - 1, top + size.Height - 1},
                    image.first(static_cast<std::size_t>(bytes - IMAGE_TRAILER_BYTES)));
}

void Graphics::ShowImage(int x, int y, std::span<const std::uint8_t> image) {
    // The header gives only a size, so the bytes are read in the format of the current mode,
    // whichever mode they were captured in.
    const std::optional<ImageFormat> format = ImageFormatOf(driver_, maxColour_ + 1);
    if (!Ready() || !format) {
        return;
    }
    if (image.size() < IMAGE_HEADER_BYTES) {
        lastError_ = GR_ERROR;
        return;
    }
    // The stored values are one less than the size, so neither width nor height can be 0.
    const std::int64_t width = (image[0] | image[1] << 8) + 1;
    const std::int64_t height = (image[2] | image[3] << 8) + 1;
    const std::int64_t rowBytes = RowBytes(*format, width);
    if (static_cast<std::int64_t>(image.size()) < IMAGE_HEADER_BYTES + height * rowBytes) {
        lastError_ = GR_ERROR;
        return;
    }
    const PixelRect clip = ClipRect();
    const std::int64_t left = std::int64_t{x} + view_.X1;
    const std::int64_t top = std::int64_t{y} + view_.Y1;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width));
    const std::int64_t firstColumn = std::max(left, clip.Left);
    const std::int64_t lastColumn = std::min(left + width - 1, clip.Right);
    // Starts at the first row inside the clip: with top at -5 and the clip from row 0, that is row
    // 5 of the image.
    for (std::int64_t r = std::max<std::int64_t>(0, clip.Top - top);
         r < height && top + r <= clip.Bottom; ++r) {
        // Has to come before the span below, whose length would otherwise be zero or a negative
        // number turned huge.
        if (firstColumn > lastColumn) {
            break;
        }
        const std::uint8_t* in = image.data() + IMAGE_HEADER_BYTES + r * rowBytes;
        std::uint8_t* screenRow = pixels_.data() + (top + r) * width_;
        const std::span<std::uint8_t> visible(
            screenRow + firstColumn, static_cast<std::size_t>(lastColumn - firstColumn + 1));
        // A row visible in full is unpacked in place. A cut one goes through the scratch row, as
        // UnpackRow writes the full width: with left at -3 and the clip from column 0, copying
        // starts at its fourth pixel.
        if (visible.size() == row.size()) {
            UnpackRow(*format, in, visible);
        } else {
            UnpackRow(*format, in, row);
            std::copy_n(row.begin() + (firstColumn - left), visible.size(), visible.begin());
        }
        for (std::uint8_t& pixel : visible) {
            // Image bytes may hold indices above the mode's highest; the mask brings them back
            // into the palette's range.
            pixel &= static_cast<std::uint8_t>(maxColour_);
        }
    }
    if (firstColumn <= lastColumn) {
        // Position and area differ on purpose: the unclipped corner tells how far the captured
        // texts move, the clipped area which of them are really visible.
        texts_.Shown(left, top,
                     {firstColumn, std::max(top, clip.Top), lastColumn,
                      std::min(top + height - 1, clip.Bottom)},
                     image.first(static_cast<std::size_t>(IMAGE_HEADER_BYTES + height * rowBytes)));
    }
    Changed();
}

int Graphics::LastGraphError() {
    // Holds the latest failure, which replaces an earlier unread one. Success does not reset it,
    // so a code may stem from a call well before the last.
    return std::exchange(lastError_, GR_OK);
}

bool Graphics::GraphicsShown() const {
    return shown_;
}
int Graphics::DetectedAdapter() const {
    return detected_;
}
int Graphics::CurrentDriver() const {
    return driver_;
}

std::span<const std::uint8_t> Graphics::Framebuffer() const {
    // A view into the buffer, not a copy: fetch it again after a mode has been entered.
    return pixels_;
}
std::span<const Rgb> Graphics::Palette() const {
    return palette_;
}
std::uint64_t Graphics::Version() const {
    return version_;
}

// Asks only whether the device is started; a screen hidden by LeaveGraphMode still counts as
// ready.
bool Graphics::Ready() {
    if (!started_) {
        lastError_ = GR_NOT_STARTED;
    }
    return started_;
}
