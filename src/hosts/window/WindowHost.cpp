#include "hosts/FrontEndModule.h"
#include "hosts/ScriptFeed.h"
#include "hosts/window/KeyTranslation.h"
#include "hosts/Scaling.h"
#include "hosts/ScreenImage.h"
#include "hosts/Screenshot.h"
#include "platform/Console.h"
#include "platform/Graphics.h"
#include "platform/TextFont.h"

#include <SDL.h>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

static_assert(sizeof(Rgb) == 3, "images go to the textures as packed RGB bytes");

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
// what SDL's own software drawing does for this picture: every cursor blink would be felt.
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
    void DrawFrame();
    void TakePendingEvents();
    void TakeEvent(const SDL_Event& event);
    void TakeAction(const KeyAction& action);
    void ToggleFullScreen();
    void TakeScreenshot() const;

    SdlVideo video_;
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
    RgbImage image_;
    bool damaged_ = true;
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
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (renderer_ && RasterisesOnTheCpu(renderer_.get())) {
        renderer_.reset();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    }
    if (!renderer_) {
        throw StartFailure("cannot draw in the window");
    }
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0 &&
        mode.refresh_rate > 0) {
        frameMs_ = 1000 / static_cast<Uint64>(mode.refresh_rate);
    }
    SDL_StartTextInput();
}

std::uint8_t WindowHost::ReadChar(const Display& display) {
    // Typed-ahead keys are served at once, with a frame at most once per display frame; live
    // keys wait behind them.
    TakePendingEvents();
    PresentIfFrameDue(display);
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
    if (!shown_ || now - lastFrameCheck_ >= frameMs_) {
        lastFrameCheck_ = now;
        Present(display);
    }
}

void WindowHost::Present(const Display& display) {
    const Shown now = WhatIsShown(display);
    if (now != shown_) {
        const Graphics& gfx = display.Gfx;
        image_ = now.Graphics
                     ? RenderGraphics(gfx.Width(), gfx.Height(), gfx.Framebuffer(), gfx.Palette())
                     : RenderText(display.Text, TextGlyph, now.CursorLit);
        int width = 0;
        int height = 0;
        if (source_) {
            SDL_QueryTexture(source_.get(), nullptr, nullptr, &width, &height);
        }
        if (!source_ || width != image_.Width || height != image_.Height) {
            source_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB24,
                                            SDL_TEXTUREACCESS_STREAMING, image_.Width,
                                            image_.Height));
            SDL_SetTextureScaleMode(source_.get(), SDL_ScaleModeNearest);
        }
        SDL_UpdateTexture(source_.get(), nullptr, image_.Pixels.data(),
                          image_.Width * static_cast<int>(sizeof(Rgb)));
        shown_ = now;
        damaged_ = true;
    }
    if (damaged_) {
        DrawFrame();
        damaged_ = false;
    }
}

void WindowHost::DrawFrame() {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
    const Rect box = Letterbox(outputWidth, outputHeight);
    const Size source{image_.Width, image_.Height};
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
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    const SDL_Rect target{box.X, box.Y, box.W, box.H};
    SDL_RenderCopy(renderer_.get(), repeated_.get(), nullptr, &target);
    SDL_RenderPresent(renderer_.get());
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
        throw HostClosed{};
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
        damaged_ = true;
        break;
    case SDL_RENDER_DEVICE_RESET:
        repeated_.reset();
        source_.reset();
        shown_.reset();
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
    const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    damaged_ = true;
}

void WindowHost::TakeScreenshot() const {
    if (image_.Pixels.empty()) {
        return;
    }
    if (!WriteScreenshot(image_, startDir_)) {
        std::cerr << "travesi: cannot write " << NextScreenshotPath(startDir_).string() << '\n';
    }
}

} // namespace

// The desktop window front end.
Host* TravesiMakeFrontEnd(const HostOptions& options) {
    return new WindowHost(options);
}
