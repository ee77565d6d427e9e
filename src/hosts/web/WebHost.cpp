#include "hosts/web/WebHost.h"

#include "hosts/common/DomKeys.h"
#include "hosts/common/DriveListing.h"
#include "hosts/common/Scaling.h"
#include "hosts/common/ScreenImage.h"
#include "hosts/common/Screenshot.h"
#include "hosts/common/ScriptFeed.h"
#include "platform/Console.h"
#include "platform/Graphics.h"
#include "platform/MonitorPicture.h"
#include "platform/TextScreenPicture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <emscripten.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The page's side (travesi-page.js). The page never calls into the program: it answers these
// calls, or resolves the wait the program is suspended in.

EM_JS(void, PageShowPicture,
      (const std::uint8_t* unlit, const std::uint8_t* lit, int width, int height), {
          const bytes = width * height * 4;
          TravesiPage.showPicture(HEAPU8.slice(unlit, unlit + bytes),
                                  lit ? HEAPU8.slice(lit, lit + bytes) : null, width, height);
      });

EM_JS(void, PageLayout, (int x, int y, int width, int height, int repeatX, int repeatY),
      { TravesiPage.layout({x : x, y : y, width : width, height : height}, repeatX, repeatY); });

// An EM_JS function returns a single number, so the canvas size takes two calls.
EM_JS(int, PageCanvasWidth, (), { return TravesiPage.canvasSize()[0]; });
EM_JS(int, PageCanvasHeight, (), { return TravesiPage.canvasSize()[1]; });

// An event as flags (EVENT_* below), its code and key written out as UTF-8.
EM_JS(int, PageTakeEvent, (char* code, char* key, int size), {
    const event = TravesiPage.takeEvent();
    if (!event) {
        // Zero stands for an empty queue and ends the loop in TakeQueuedEvents, so a real event
        // must carry flags other than 0.
        return 0;
    }
    stringToUTF8(event.code || "", code, size);
    stringToUTF8(event.key || "", key, size);
    return event.flags;
});

// Suspends the program until the page's promise resolves. Unlike PageTakeEvent it has no answer
// for a missing event: nextEvent must resolve with one.
EM_ASYNC_JS(int, PageWaitForEvent, (char* code, char* key, int size), {
    const event = await TravesiPage.nextEvent();
    stringToUTF8(event.code || "", code, size);
    stringToUTF8(event.key || "", key, size);
    return event.flags;
});

EM_JS(void, PageState, (const char* state), { TravesiPage.setState(UTF8ToString(state)); });

EM_JS(void, PageSnapshot, (const char* name, const std::uint8_t* rgba, int width, int height), {
    TravesiPage.snapshot(UTF8ToString(name), HEAPU8.slice(rgba, rgba + width * height * 4), width,
                         height);
});

EM_JS(void, PageDriveChanged, (const char* listing),
      { TravesiPage.driveChanged(UTF8ToString(listing)); });

EM_JS(void, PageShowPrint, (const char* path, int width, int height),
      { TravesiPage.showPrint(UTF8ToString(path), width, height); });

EM_JS(void, PageToggleFullScreen, (), { TravesiPage.toggleFullScreen(); });

namespace {

constexpr int EVENT_KEY = 1;
constexpr int EVENT_RESIZE = 2;
// The low four bits hold the kind as a number, and the modifiers are single bits above them. A key
// with Shift and Ctrl is 1 + 16 + 32 = 49, and 49 & 0xF gives back 1, EVENT_KEY.
constexpr int EVENT_KIND = 0xF;
constexpr int EVENT_SHIFT = 1 << 4;
constexpr int EVENT_CTRL = 1 << 5;
constexpr int EVENT_ALT = 1 << 6;
constexpr int EVENT_ALT_GRAPH = 1 << 7;
constexpr int EVENT_REPEAT = 1 << 8;

// Longer names than any key's are cut; no key has one.
constexpr int NAME_SIZE = 64;

// The page gets a frame and its events this often while the program works.
constexpr double FRAME_MS = 16;

// Where the pictures of C: are kept as PNG for the page's links, outside every drive.
const std::filesystem::path PICTURES_DIR = "/pictures";

// The page's RGBA bytes, from the indices in one pass and filled in place: in the browser
// build a call that may throw is made through the page's script, and a call for each pixel
// cost more than all the rest of the first screen. An index beyond the palette is black.
std::unique_ptr<std::uint8_t[]> Rgba(const ScreenPicture& picture) {
    std::array<std::array<std::uint8_t, 4>, 256> colours;
    colours.fill({0, 0, 0, 255});
    for (std::size_t i = 0; i < std::min(picture.Palette.size(), colours.size()); ++i) {
        colours[i] = {picture.Palette[i].R, picture.Palette[i].G, picture.Palette[i].B, 255};
    }
    // Every byte is written below: no need to clear them first.
    auto rgba = std::unique_ptr<std::uint8_t[]>(new std::uint8_t[picture.Pixels.size() * 4]);
    std::uint8_t* out = rgba.get();
    for (const std::uint8_t index : picture.Pixels) {
        std::memcpy(out, colours[index].data(), 4);
        out += 4;
    }
    return rgba;
}

// What the page shows; an equal one needs no new picture.
struct Shown {
    bool Graphics = false;
    std::uint64_t Version = 0;
    // Whether a lit picture goes along with the unlit one. The phase of the blink is not part of
    // the comparison, so blinking alone never asks for a new picture.
    bool Blinks = false;
    bool operator==(const Shown&) const = default;
};

void TakeSnapshot(std::string_view name, const Display& display) {
    const ScreenPicture picture = ShownPicture(display, false);
    PageSnapshot(std::string(name).c_str(), Rgba(picture).get(), picture.Width, picture.Height);
}

class WebHost final : public Host {
public:
    explicit WebHost(const HostOptions& options)
        : feed_(options.Script, options.DumpDir, TakeSnapshot), drive_(options.StartDir),
          pictureTag_(options.PictureTag) {
        PageState("running");
    }

    std::uint8_t ReadChar(const Display& display) override;
    bool KeyWaiting(const Display& display) override;

private:
    void Present(const Display& display);
    void GiveFrame(const Display& display);
    void TakeQueuedEvents();
    void TakeEvent(int flags, const std::array<char, NAME_SIZE>& code,
                   const std::array<char, NAME_SIZE>& key);
    void TakeAction(const KeyAction& action);
    void ShowDrive();

    ScriptFeed feed_;
    std::filesystem::path drive_;
    std::string pictureTag_;
    std::deque<std::uint8_t> keys_;
    std::optional<Shown> shown_;
    ScreenPicture picture_; // the picture shown, cursor unlit
    // Set by a resize or by a picture of another size, cleared by Present. It starts true so that
    // the first picture gets its place.
    bool layoutDue_ = true;
    // When the browser last handed control back, in the milliseconds of emscripten_get_now.
    double lastFrame_ = 0;
    DriveListing listing_;
};

std::uint8_t WebHost::ReadChar(const Display& display) {
    // Typed-ahead keys are served at once, with a frame now and then; live keys wait behind.
    if (auto key = feed_.NextForRead(display)) {
        // A long script would otherwise run without the browser ever drawing. Live keys that
        // arrive during this frame go to keys_ and do not disturb the scripted key already taken.
        if (emscripten_get_now() - lastFrame_ >= FRAME_MS) {
            GiveFrame(display);
        }
        return *key;
    }
    TakeQueuedEvents();
    // An event need not bring a key: after a resize, a screenshot or a key without codes the loop
    // presents again and goes back to waiting.
    while (keys_.empty()) {
        Present(display);
        // The drive is compared only here, before a wait. A screenshot taken by the last event is
        // therefore listed on the next pass.
        ShowDrive();
        PageState("waiting");
        std::array<char, NAME_SIZE> code{};
        std::array<char, NAME_SIZE> key{};
        const int flags = PageWaitForEvent(code.data(), key.data(), NAME_SIZE);
        PageState("running");
        lastFrame_ = emscripten_get_now();
        // The event that ended the wait is older than those still queued, so it goes first to keep
        // the keys in typing order.
        TakeEvent(flags, code, key);
        TakeQueuedEvents();
    }
    const std::uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
}

bool WebHost::KeyWaiting(const Display& display) {
    // Called once per traced column: the page gets its frame and its keys once per frame only.
    if (emscripten_get_now() - lastFrame_ >= FRAME_MS) {
        GiveFrame(display);
    }
    // An answer from the script counts even when it is false: live keys are then not reported,
    // although keys_ may hold some.
    if (auto scripted = feed_.PollForKey()) {
        return *scripted;
    }
    return !keys_.empty();
}

void WebHost::GiveFrame(const Display& display) {
    Present(display);
    // Even a sleep of 0 returns to the browser's event loop, which can then draw and run the
    // page's key handlers. The time is taken afterwards, so that the browser's share does not
    // count towards the next FRAME_MS, and the events last, because they may have arrived during
    // the sleep.
    emscripten_sleep(0);
    lastFrame_ = emscripten_get_now();
    TakeQueuedEvents();
}

void WebHost::Present(const Display& display) {
    const bool graphics = display.Gfx.GraphicsShown();
    const Shown now{graphics, graphics ? display.Gfx.Version() : display.Text.Version(),
                    !graphics && display.Text.CursorVisible()};
    if (now != shown_) {
        const ScreenPicture previous = std::exchange(picture_, ShownPicture(display, false));
        const auto unlit = Rgba(picture_);
        const auto lit = now.Blinks ? Rgba(ShownPicture(display, true)) : nullptr;
        PageShowPicture(unlit.get(), lit.get(), picture_.Width, picture_.Height);
        layoutDue_ =
            layoutDue_ || previous.Width != picture_.Width || previous.Height != picture_.Height;
        shown_ = now;
    }
    if (layoutDue_) {
        const Rect box = Letterbox(PageCanvasWidth(), PageCanvasHeight());
        const Size repeat = RepeatFactors({picture_.Width, picture_.Height}, {box.W, box.H});
        PageLayout(box.X, box.Y, box.W, box.H, repeat.W, repeat.H);
        layoutDue_ = false;
    }
}

void WebHost::TakeQueuedEvents() {
    std::array<char, NAME_SIZE> code{};
    std::array<char, NAME_SIZE> key{};
    while (const int flags = PageTakeEvent(code.data(), key.data(), NAME_SIZE)) {
        TakeEvent(flags, code, key);
    }
}

void WebHost::TakeEvent(int flags, const std::array<char, NAME_SIZE>& code,
                        const std::array<char, NAME_SIZE>& key) {
    switch (flags & EVENT_KIND) {
    case EVENT_RESIZE:
        layoutDue_ = true;
        break;
    case EVENT_KEY: {
        const DomKeyEvent event{code.data(),
                                key.data(),
                                (flags & EVENT_SHIFT) != 0,
                                (flags & EVENT_CTRL) != 0,
                                (flags & EVENT_ALT) != 0,
                                (flags & EVENT_ALT_GRAPH) != 0,
                                (flags & EVENT_REPEAT) != 0};
        const KeyAction action = DomKeyDown(event);
        // A held key goes on typing, but full screen and screenshots answer only the first press;
        // repeats would toggle back and forth or write picture after picture.
        if (action.What == KeyAction::Kind::Keys || !event.Repeat) {
            TakeAction(action);
        }
        break;
    }
    default:
        break;
    }
}

void WebHost::TakeAction(const KeyAction& action) {
    switch (action.What) {
    case KeyAction::Kind::Keys:
        keys_.insert(keys_.end(), action.Codes.begin(), action.Codes.end());
        break;
    case KeyAction::Kind::ToggleFullScreen:
        PageToggleFullScreen();
        break;
    case KeyAction::Kind::Screenshot:
        if (!picture_.Pixels.empty() && !WriteScreenshot(RenderPicture(picture_), drive_)) {
            std::cerr << "travesi: cannot write a screenshot in " << drive_.string() << '\n';
        }
        break;
    }
}

// The page lists the files of C: and keeps them in the browser's storage; it hears of them
// only when they changed.
void WebHost::ShowDrive() {
    DriveListing now = ListDrive(drive_);
    if (now == listing_) {
        return;
    }
    // The text is made from both the new and the previous listing, so listing_ may be replaced
    // only after it.
    const std::string text = DriveListingText(now, listing_, drive_, PICTURES_DIR, pictureTag_);
    listing_ = std::move(now);
    PageDriveChanged(text.c_str());
}

} // namespace

std::unique_ptr<Host> MakeWebHost(const HostOptions& options) {
    return std::make_unique<WebHost>(options);
}

void ShowPrintedScreen(const std::filesystem::path& path) {
    // The printed screen is shown as the monitor showed it; its size is in the PNG's header.
    std::ifstream png(path, std::ios::binary);
    // Just enough of a PNG: 8 bytes of signature, 8 of the first chunk's length and type, then the
    // width at 16 and the height at 20.
    std::array<unsigned char, 24> header{};
    png.read(reinterpret_cast<char*>(header.data()), header.size());
    // PNG numbers have their highest byte first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640.
    const auto at = [&](std::size_t i) {
        return header[i] << 24 | header[i + 1] << 16 | header[i + 2] << 8 | header[i + 3];
    };
    // A file that is missing or shorter than 24 bytes leaves the stream failed, and the default
    // size is used.
    const MonitorSize size = png ? MonitorSizeOf(at(16), at(20)) : MonitorSize{};
    PageShowPrint(path.c_str(), size.Width, size.Height);
}

void EndPage(int code) {
    // Ends the runtime even while asynchronous work would keep it alive.
    emscripten_force_exit(code);
}
