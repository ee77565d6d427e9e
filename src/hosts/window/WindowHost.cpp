#include "hosts/common/FrontEndEntry.h"
#include "hosts/common/Scaling.h"
#include "hosts/common/ScreenImage.h"
#include "hosts/common/Screenshot.h"
#include "hosts/common/ScriptFeed.h"
#include "hosts/window/KeyTranslation.h"
#include "hosts/window/QuitSignals.h"
#include "hosts/window/StartEnvironment.h"
#include "hosts/window/WindowManager.h"
#include "platform/Console.h"
#include "platform/Graphics.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace {

// The cursor shows and hides in turn every 16 frames of the 70 Hz text mode.
constexpr Uint64 BLINK_PHASE_MS = 229;
constexpr int FALLBACK_REFRESH_HZ = 60;
// Room for the window's title bar when choosing the starting size.
constexpr int TITLE_BAR_ALLOWANCE = 48;

template <auto Destroy> struct SdlDeleter {
    template <typename T> void operator()(T* object) const { Destroy(object); }
};
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>>;

HostStartFailed StartFailure(const std::string& what) {
    return HostStartFailed(what + ": " + SDL_GetError());
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// SDL's video for the life of the window, on the desktop's own display only: SDL would
// otherwise fall back on drivers that show nothing, and the program would wait unseen.
struct SdlVideo {
    SdlVideo() {
        std::string drivers;
        std::string displays;
        // Wayland first: there a high-DPI window gets pixels of its own, not scaled ones.
        for (const auto& [variable, driver] :
             {std::pair{"WAYLAND_DISPLAY", "wayland"}, std::pair{"DISPLAY", "x11"}}) {
            if (const std::string value = Variable(variable); !value.empty()) {
                drivers += (drivers.empty() ? "" : ",") + std::string(driver);
                displays += (displays.empty() ? "" : ", ") + std::string(variable) + "=" + value;
            }
        }
        if (drivers.empty() && Variable("SDL_VIDEODRIVER").empty()) {
            throw HostStartFailed(
                "cannot open a window: no desktop display (DISPLAY and WAYLAND_DISPLAY are unset)");
        }
        if (displays.empty()) {
            displays = "SDL_VIDEODRIVER=" + Variable("SDL_VIDEODRIVER");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        // A teaching program left open at a menu should not keep the screen saver away, nor
        // turn off the desktop's compositor.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // With no session bus at hand libdbus forks dbus-launch, which starts a bus for the
        // display; nothing the window uses would be on it. An address of no known kind makes
        // libdbus give up at once, and SDL does not ask again.
        std::optional<ScopedVariable> noBusLaunch;
        if (!SessionBusAtHand()) {
            noBusLaunch.emplace("DBUS_SESSION_BUS_ADDRESS", "none:");
        }
        // The video's start compiles the compose table for the keys typed in the window; this
        // way libX11 keeps it for the next start.
        std::optional<ScopedVariable> composeCache;
        if (const auto folder = ComposeCacheFolder()) {
            composeCache.emplace("XCOMPOSECACHE", folder->string());
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            const HostStartFailed failure = StartFailure("cannot open a window on " + displays);
            SDL_Quit();
            throw failure;
        }
    }
    ~SdlVideo() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

// OpenGL drawn by the CPU (virtual machines, remote and virtual displays) costs several times
// what SDL's own software drawing does for this picture, and starting it costs more than the
// rest of the program's start. Without a GPU render node OpenGL can only be drawn by the CPU.
bool HasGpuRenderNode() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD") &&
            access(entry.path().c_str(), R_OK | W_OK) == 0) {
            return true;
        }
    }
    return false;
}

void PreferSoftwareRenderer() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool RasterisesOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).find("opengl") == std::string_view::npos) {
        return false;
    }
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) {
        return false;
    }
    const std::string_view drawnBy(reinterpret_cast<const char*>(name));
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (drawnBy.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// What a frame showed; an equal one needs no new frame.
struct Shown {
    bool Graphics = false;
    std::uint64_t Version = 0;
    bool CursorLit = false;
    bool operator==(const Shown&) const = default;
};

// The whole window's picture of one phase of the blinking cursor, composed once: a blink
// then only shows the other phase's.
struct PhaseFrame {
    Shown What;
    Size Output;
    ScreenPicture Screen;
    TexturePtr Picture;
};

// The window's rows that show the cursor's row of text, with a margin for the smoothing of the
// last scaling.
SDL_Rect CursorRowBand(const Console& text, Size output) {
    constexpr int SMOOTHING_MARGIN = 2;
    const Rect box = Letterbox(output.W, output.H);
    const int top = (text.CursorRow() - 1) * CELL_HEIGHT;
    const int first = box.Y + top * box.H / TEXT_HEIGHT - SMOOTHING_MARGIN;
    const int last = box.Y + (top + CELL_HEIGHT) * box.H / TEXT_HEIGHT + SMOOTHING_MARGIN;
    return {0, std::max(0, first), output.W, std::min(output.H, last) - std::max(0, first)};
}

class WindowHost final : public Host {
public:
    explicit WindowHost(const HostOptions& options);

    std::uint8_t ReadChar(const Display& display) override;
    bool KeyWaiting(const Display& display) override;

private:
    bool CursorBlinks(const Display& display) const;
    Shown WhatIsShown(const Display& display) const;
    void Present(const Display& display);
    void PresentIfFrameDue(const Display& display);
    void ShowPhase(const Display& display, const Shown& now);
    void Prepare(const Display& display, const Shown& now);
    void ReplaceScreen(ScreenPicture screen);
    void Upload(const ScreenPicture& screen, const Shown& what);
    Size OutputSize() const;
    void ComposeFrame(SDL_Texture* target);
    void TakePendingEvents();
    void TakeEvent(const SDL_Event& event);
    void TakeAction(const KeyAction& action);
    void ToggleFullScreen();
    void EnterFullScreen();
    void LeaveFullScreen();
    void TakeScreenshot() const;

    SdlVideo video_;
    QuitSignals quitSignals_; // after the video, whose event queue it posts to
    WindowPtr window_;
    RendererPtr renderer_;
    TexturePtr source_;   // the shown screen, pixel for pixel
    TexturePtr repeated_; // the same with every pixel repeated a whole number of times
    Size repeatedSize_;
    Uint64 frameMs_ = 1000 / FALLBACK_REFRESH_HZ;
    Uint64 lastFrameCheck_ = 0;

    ScriptFeed feed_;
    std::filesystem::path startDir_;
    std::deque<std::uint8_t> keys_;
    bool swallowText_ = false;

    std::optional<Shown> shown_;
    std::optional<Shown> uploaded_; // what source_ holds
    ScreenPicture screen_;
    std::array<PhaseFrame, 2> phases_; // the cursor unlit, lit
    bool keepsWhatWasDrawn_ = false;   // between presents
    bool damaged_ = true;
    std::optional<SDL_Rect> windowed_; // the window's place and size while it is full screen
};

WindowHost::WindowHost(const HostOptions& options)
    : feed_(options.Script, options.DumpDir), startDir_(options.StartDir) {
    int scale = options.Scale;
    SDL_Rect desktop;
    if (scale <= 0) {
        scale = SDL_GetDisplayUsableBounds(0, &desktop) == 0
                    ? ScaleToFit({desktop.w, desktop.h - TITLE_BAR_ALLOWANCE})
                    : 1;
    }
    window_.reset(SDL_CreateWindow("TRAVESI", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   BASE_MONITOR.W * scale, BASE_MONITOR.H * scale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        throw StartFailure("cannot open a window");
    }
    SDL_SetWindowMinimumSize(window_.get(), BASE_MONITOR.W / 2, BASE_MONITOR.H / 2);
    if (!HasGpuRenderNode()) {
        PreferSoftwareRenderer();
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (renderer_ && RasterisesOnTheCpu(renderer_.get())) {
        renderer_.reset();
        PreferSoftwareRenderer();
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    }
    if (!renderer_) {
        throw StartFailure("cannot draw in the window");
    }
    SDL_RendererInfo info;
    keepsWhatWasDrawn_ =
        SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0 &&
        mode.refresh_rate > 0) {
        frameMs_ = 1000 / static_cast<Uint64>(mode.refresh_rate);
    }
    SDL_StartTextInput();
    // The first frame waits a display frame, as any other: keys typed ahead of the start then
    // show their last screen only.
    lastFrameCheck_ = SDL_GetTicks64();
}

std::uint8_t WindowHost::ReadChar(const Display& display) {
    // Typed-ahead keys are served at once, with a frame at most once per display frame; live
    // keys wait behind them.
    TakePendingEvents();
    PresentIfFrameDue(display);
    if (feed_.DumpDue()) {
        Present(display);
    }
    if (auto key = feed_.NextForRead(display)) {
        return *key;
    }
    while (keys_.empty()) {
        Present(display);
        SDL_Event event;
        const bool got =
            CursorBlinks(display)
                ? SDL_WaitEventTimeout(
                      &event, static_cast<int>(BLINK_PHASE_MS - SDL_GetTicks64() % BLINK_PHASE_MS))
                : SDL_WaitEvent(&event);
        if (got) {
            TakeEvent(event);
            TakePendingEvents();
        }
    }
    const std::uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
}

bool WindowHost::KeyWaiting(const Display& display) {
    // Called once per traced column: look at the window once per display frame only.
    const Uint64 now = SDL_GetTicks64();
    if (now - lastFrameCheck_ >= frameMs_) {
        lastFrameCheck_ = now;
        TakePendingEvents();
        Present(display);
    }
    if (auto scripted = feed_.PollForKey()) {
        return *scripted;
    }
    return !keys_.empty();
}

bool WindowHost::CursorBlinks(const Display& display) const {
    // Nobody sees a minimised window blink; it sleeps until it is shown again.
    const bool minimised = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
    return !minimised && !display.Gfx.GraphicsShown() && display.Text.CursorVisible();
}

Shown WindowHost::WhatIsShown(const Display& display) const {
    if (display.Gfx.GraphicsShown()) {
        return {true, display.Gfx.Version(), false};
    }
    const bool lit = CursorBlinks(display) && (SDL_GetTicks64() / BLINK_PHASE_MS) % 2 == 0;
    return {false, display.Text.Version(), lit};
}

void WindowHost::PresentIfFrameDue(const Display& display) {
    const Uint64 now = SDL_GetTicks64();
    if (now - lastFrameCheck_ >= frameMs_) {
        lastFrameCheck_ = now;
        Present(display);
    }
}

void WindowHost::Present(const Display& display) {
    const Shown now = WhatIsShown(display);
    if (now == shown_ && !damaged_) {
        return;
    }
    if (CursorBlinks(display)) {
        ShowPhase(display, now);
    } else {
        Prepare(display, now);
        ComposeFrame(nullptr);
    }
    SDL_RenderPresent(renderer_.get());
    shown_ = now;
    damaged_ = false;
}

void WindowHost::ShowPhase(const Display& display, const Shown& now) {
    PhaseFrame& frame = phases_[now.CursorLit ? 1 : 0];
    const Size output = OutputSize();
    if (frame.Picture && frame.What == now && frame.Output == output) {
        // The software renderer draws into the window's own picture, which keeps what was
        // drawn: a blink then redraws only the cursor's row.
        const bool blinkOnly = keepsWhatWasDrawn_ && !damaged_ && shown_ &&
                               *shown_ == Shown{false, now.Version, !now.CursorLit};
        if (now != shown_) {
            ReplaceScreen(std::move(frame.Screen));
        }
        const SDL_Rect band = CursorRowBand(display.Text, output);
        SDL_RenderCopy(renderer_.get(), frame.Picture.get(), blinkOnly ? &band : nullptr,
                       blinkOnly ? &band : nullptr);
        return;
    }
    Prepare(display, now);
    // A screen is first drawn straight into the window; its phases are kept once it blinks.
    const bool blinking = shown_ && *shown_ == Shown{false, now.Version, !now.CursorLit};
    if (blinking && (!frame.Picture || frame.Output != output)) {
        frame.Picture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                              SDL_TEXTUREACCESS_TARGET, output.W, output.H));
    }
    if (!blinking || !frame.Picture) {
        ComposeFrame(nullptr); // or a window larger than any texture: drawn each time
        return;
    }
    frame.What = now;
    frame.Output = output;
    frame.Screen = {};
    ComposeFrame(frame.Picture.get());
    SDL_RenderCopy(renderer_.get(), frame.Picture.get(), nullptr, nullptr);
}

void WindowHost::Prepare(const Display& display, const Shown& now) {
    if (now != shown_) {
        ReplaceScreen(ShownPicture(display, now.CursorLit));
    }
    if (now != uploaded_) {
        Upload(screen_, now);
    }
}

// screen_ is always the shown screen; the phase frame that was showing keeps its own.
void WindowHost::ReplaceScreen(ScreenPicture screen) {
    ScreenPicture previous = std::exchange(screen_, std::move(screen));
    for (PhaseFrame& frame : phases_) {
        if (frame.Picture && shown_ == frame.What) {
            frame.Screen = std::move(previous);
            return;
        }
    }
}

// The colour indices go through the palette straight into the texture's own pixels.
void WindowHost::Upload(const ScreenPicture& screen, const Shown& what) {
    int width = 0;
    int height = 0;
    if (source_) {
        SDL_QueryTexture(source_.get(), nullptr, nullptr, &width, &height);
    }
    if (!source_ || width != screen.Width || height != screen.Height) {
        source_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                        SDL_TEXTUREACCESS_STREAMING, screen.Width, screen.Height));
        SDL_SetTextureScaleMode(source_.get(), SDL_ScaleModeNearest);
    }
    std::array<Uint32, 256> colours{}; // an index beyond the palette is black
    for (std::size_t i = 0; i < std::min(screen.Palette.size(), colours.size()); ++i) {
        const Rgb& c = screen.Palette[i];
        colours[i] = Uint32{c.R} << 16 | Uint32{c.G} << 8 | c.B;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(source_.get(), nullptr, &pixels, &pitch) != 0) {
        return;
    }
    for (int y = 0; y < screen.Height; ++y) {
        const std::uint8_t* in = screen.Pixels.data() + static_cast<std::size_t>(y) * screen.Width;
        auto* out = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(pixels) +
                                              static_cast<std::ptrdiff_t>(y) * pitch);
        std::transform(in, in + screen.Width, out,
                       [&](std::uint8_t index) { return colours[index]; });
    }
    SDL_UnlockTexture(source_.get());
    uploaded_ = what;
}

Size WindowHost::OutputSize() const {
    Size output{0, 0};
    SDL_GetRendererOutputSize(renderer_.get(), &output.W, &output.H);
    return output;
}

// Draws the uploaded screen, letterboxed, into target (nullptr: the window).
void WindowHost::ComposeFrame(SDL_Texture* target) {
    const Size output = OutputSize();
    const Rect box = Letterbox(output.W, output.H);
    const Size source{screen_.Width, screen_.Height};
    Size repeat = RepeatFactors(source, {box.W, box.H});
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.max_texture_width > 0) {
        repeat.W = std::max(1, std::min(repeat.W, info.max_texture_width / source.W));
        repeat.H = std::max(1, std::min(repeat.H, info.max_texture_height / source.H));
    }
    const Size repeated{source.W * repeat.W, source.H * repeat.H};
    if (!repeated_ || repeated != repeatedSize_) {
        repeated_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                          SDL_TEXTUREACCESS_TARGET, repeated.W, repeated.H));
        SDL_SetTextureScaleMode(repeated_.get(), SDL_ScaleModeLinear);
        repeatedSize_ = repeated;
    }
    SDL_SetRenderTarget(renderer_.get(), repeated_.get());
    SDL_RenderCopy(renderer_.get(), source_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer_.get(), target);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    const SDL_Rect placed{box.X, box.Y, box.W, box.H};
    SDL_RenderCopy(renderer_.get(), repeated_.get(), nullptr, &placed);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
}

void WindowHost::TakePendingEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        TakeEvent(event);
    }
}

void WindowHost::TakeEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        throw HostClosed(quitSignals_.ExitCode());
    case SDL_KEYDOWN: {
        const auto action = KeyDownAction(event.key.keysym);
        swallowText_ = action.has_value();
        if (action && (action->What == KeyAction::Kind::Keys || !event.key.repeat)) {
            TakeAction(*action);
        }
        break;
    }
    case SDL_TEXTINPUT:
        if (!swallowText_) {
            for (std::uint8_t code : TextCodes(event.text.text)) {
                keys_.push_back(code);
            }
        }
        break;
    case SDL_WINDOWEVENT:
        damaged_ = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
        repeated_.reset();
        phases_ = {};
        damaged_ = true;
        break;
    case SDL_RENDER_DEVICE_RESET:
        repeated_.reset();
        phases_ = {};
        source_.reset();
        shown_.reset();
        uploaded_.reset();
        break;
    default:
        break;
    }
}

void WindowHost::TakeAction(const KeyAction& action) {
    switch (action.What) {
    case KeyAction::Kind::Keys:
        keys_.insert(keys_.end(), action.Codes.begin(), action.Codes.end());
        break;
    case KeyAction::Kind::ToggleFullScreen:
        ToggleFullScreen();
        break;
    case KeyAction::Kind::Screenshot:
        TakeScreenshot();
        break;
    }
}

void WindowHost::ToggleFullScreen() {
    if (windowed_) {
        LeaveFullScreen();
    } else {
        EnterFullScreen();
    }
    damaged_ = true;
}

void WindowHost::EnterFullScreen() {
    SDL_Rect place{};
    SDL_GetWindowPosition(window_.get(), &place.x, &place.y);
    SDL_GetWindowSize(window_.get(), &place.w, &place.h);
    windowed_ = place;
    if (WindowManagerRunning(window_.get())) {
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &display) == 0) {
        SDL_SetWindowPosition(window_.get(), display.x, display.y);
        SDL_SetWindowSize(window_.get(), display.w, display.h);
        SDL_RaiseWindow(window_.get());
    }
}

void WindowHost::LeaveFullScreen() {
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        SDL_SetWindowFullscreen(window_.get(), 0);
    }
    SDL_SetWindowSize(window_.get(), windowed_->w, windowed_->h);
    SDL_SetWindowPosition(window_.get(), windowed_->x, windowed_->y);
    windowed_.reset();
}

void WindowHost::TakeScreenshot() const {
    if (screen_.Pixels.empty()) {
        return;
    }
    if (!WriteScreenshot(RenderPicture(screen_), startDir_)) {
        std::cerr << "travesi: cannot write a screenshot in " << startDir_.string() << '\n';
    }
}

} // namespace

const char TravesiFrontEndIdentity[] = "travesi-window " TRAVESI_VERSION;

// The desktop window front end.
Host* TravesiMakeFrontEnd(const HostOptions& options) {
    return new WindowHost(options);
}
