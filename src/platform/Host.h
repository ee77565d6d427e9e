#pragma once

#include <cstdint>
#include <exception>

class Console;
class Graphics;

// What the monitor shows: the text screen, or the graphics framebuffer while
// Graphics::GraphicsShown() is true. Hosts read these and nothing else.
struct Display {
    const Console& Text;
    const Graphics& Gfx;
};

// A front end: the keyboard the emulated PC reads and the monitor it shows.
class Host {
public:
    virtual ~Host() = default;

    // Presents the display, then blocks for the next raw PC character
    // (an extended key is two characters: 0, then its scan code).
    virtual std::uint8_t ReadChar(const Display& display) = 0;

    // True when ReadChar would not block. Called once per column while a curve is
    // traced, so a host presents here at most once per frame.
    virtual bool KeyWaiting(const Display& display) = 0;

    // Told, from any thread, that another program may have written over the screen (a
    // print command that has ended): a host that shares its screen with them draws it
    // all again.
    virtual void ScreenDisturbed() {}
};

// Thrown by a host whose user closed it (window closed, terminal hang-up), or that was told to
// end by a signal; the program then ends with ExitCode.
struct HostClosed : std::exception {
    explicit HostClosed(int exitCode = 0) : ExitCode(exitCode) {}
    const char* what() const noexcept override { return "host closed"; }
    int ExitCode;
};
