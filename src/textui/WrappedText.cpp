#include "textui/WrappedText.h"

std::vector<std::string> WrappedRows(std::string_view text, std::size_t width, std::size_t indent) {
    std::vector<std::string> rows;
    std::string prefix;
    while (prefix.size() + text.size() > width) {
        const std::size_t room = width - prefix.size();
        std::size_t cut = text.rfind(' ', room);
        const bool atBlank = cut != std::string_view::npos && cut > 0;
        if (!atBlank) {
            cut = room;
        }
        rows.push_back(prefix + std::string(text.substr(0, cut)));
        text = text.substr(atBlank ? cut + 1 : cut);
        prefix.assign(indent, ' ');
    }
    rows.push_back(prefix + std::string(text));
    return rows;
}
