#pragma once

#include "platform/Host.h"

#include <cstdint>

class Keyboard {
public:
    Keyboard(Host& host, Display display) : host_(host), display_(display) {}

    // Blocks; an extended key gives 0 on one read and its scan code on the next.
    std::uint8_t ReadChar() { return host_.ReadChar(display_); }
    bool KeyWaiting() { return host_.KeyWaiting(display_); }

private:
    Host& host_;
    Display display_;
};
