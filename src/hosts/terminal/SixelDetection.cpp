/*
 * Chooses between sixel images and symbols. ChoosePicture settles it from the option and the
 * multiplexer check or leaves it to the terminal, whose reply ParseAttributesReply picks out and
 * OffersSixel judges. The parser keeps no state, so it is given all the bytes again whenever more
 * arrive.
 */
#include "hosts/terminal/SixelDetection.h"

#include <algorithm>

namespace {

constexpr std::string_view REPLY_START = "\x1b[?";

bool ParameterCharacter(char c) {
    return (c >= '0' && c <= '9') || c == ';';
}

std::vector<int> SplitParameters(std::string_view text) {
    std::vector<int> parameters;
    int value = 0;
    bool any = false;
    for (char c : text) {
        if (c == ';') {
            parameters.push_back(value);
            value = 0;
            any = false;
        } else {
            // Capped at every digit: from 1,000,000 the next step reaches 10,000,009 at most, so a
            // long run of digits cannot overflow the int.
            value = std::min(value * 10 + (c - '0'), 1'000'000);
            any = true;
        }
    }
    // Empty text gives no parameters, while "62;" gives 62 and 0.
    if (any || !parameters.empty()) {
        parameters.push_back(value);
    }
    return parameters;
}

} // namespace

AttributesReply ParseAttributesReply(std::string_view bytes) {
    AttributesReply reply;
    std::size_t searchFrom = 0;
    while (true) {
        const std::size_t start = bytes.find(REPLY_START, searchFrom);
        if (start == std::string_view::npos) {
            // A reply cut inside ESC [ ? itself also lands here, until a call with more bytes
            // finds it whole.
            reply.Others.append(bytes.substr(searchFrom));
            return reply;
        }
        reply.Others.append(bytes.substr(searchFrom, start - searchFrom));
        std::size_t end = start + REPLY_START.size();
        while (end < bytes.size() && ParameterCharacter(bytes[end])) {
            ++end;
        }
        if (end == bytes.size()) {
            return reply; // the rest of the reply has not arrived yet
        }
        if (bytes[end] == 'c') {
            const std::size_t first = start + REPLY_START.size();
            reply.Complete = true;
            reply.Parameters = SplitParameters(bytes.substr(first, end - first));
            reply.Others.append(bytes.substr(end + 1));
            return reply;
        }
        // Not a device-attributes reply after all: its bytes were typed.
        reply.Others.append(bytes.substr(start, end - start));
        // The byte at end is searched again, as it may be the ESC that starts the real reply.
        searchFrom = end;
    }
}

bool OffersSixel(const AttributesReply& reply) {
    return reply.Complete && std::ranges::find(reply.Parameters, 4) != reply.Parameters.end();
}

PictureChoice ChoosePicture(std::string_view option, bool insideMultiplexer) {
    // An explicit sixel holds even inside a multiplexer.
    if (option == "sixel") {
        return PictureChoice::Sixel;
    }
    if (option == "symbols" || insideMultiplexer) {
        return PictureChoice::Symbols;
    }
    return PictureChoice::AskTerminal;
}

bool InsideMultiplexer(const char* tmux, const char* sty, const char* term) {
    auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    const std::string_view terminal = term != nullptr ? term : "";
    return set(tmux) || set(sty) || terminal.starts_with("screen") || terminal.starts_with("tmux");
}
