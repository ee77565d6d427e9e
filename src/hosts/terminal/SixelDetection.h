#pragma once

#include <string>
#include <string_view>
#include <vector>

// The terminal's reply to the primary device-attributes query (ESC [ c), picked
// out of the bytes read while waiting for it.
struct AttributesReply {
    bool Complete = false;       // the whole reply, ESC [ ? ... c, was among the bytes
    std::vector<int> Parameters; // e.g. 62, 4, 22
    std::string Others;          // the bytes around it (keys typed meanwhile), in order
};

AttributesReply ParseAttributesReply(std::string_view bytes);

// Parameter 4 is the terminal's word that it draws sixel images.
bool OffersSixel(const AttributesReply& reply);

enum class PictureChoice { Sixel, Symbols, AskTerminal };

// option: auto, sixel or symbols. A multiplexer (tmux, screen) answers the query
// for itself, not for the terminal that shows its panes, so it is never asked.
PictureChoice ChoosePicture(std::string_view option, bool insideMultiplexer);

// From the environment variables TMUX, STY and TERM (null when unset).
bool InsideMultiplexer(const char* tmux, const char* sty, const char* term);
