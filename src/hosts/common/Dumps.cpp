#include "hosts/common/Dumps.h"

#include "platform/Console.h"
#include "platform/Cp437.h"
#include "platform/Graphics.h"
#include "platform/Png.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

// A dump replaces the one of the same name from an earlier run. It is removed rather than
// truncated: ext4 starts writing a file rewritten in place out to the disk as it is closed,
// which costs more than all the rest of a short run.
std::filesystem::path Replacing(std::filesystem::path path) {
    std::error_code none;
    std::filesystem::remove(path, none);
    return path;
}

void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

std::string TextDump(const Console& text) {
    std::string dump;
    for (int row = 1; row <= Console::ROWS; ++row) {
        std::string line = Cp437ToUtf8(text.RowText(row));
        line.erase(line.find_last_not_of(' ') + 1);
        dump += line;
        dump += '\n';
    }
    return dump;
}

std::string StateJson(const Display& display) {
    const Console& text = display.Text;
    const Graphics& gfx = display.Gfx;
    auto field = [](std::string_view name, long long value) {
        return ",\"" + std::string(name) + "\":" + std::to_string(value);
    };
    return std::string("{\"display\":\"") + (gfx.GraphicsShown() ? "graphics" : "text") +
           "\",\"cursor\":{\"col\":" + std::to_string(std::min(text.CursorColumn(), 80)) +
           ",\"row\":" + std::to_string(text.CursorRow()) +
           ",\"visible\":" + (text.CursorVisible() ? "true" : "false") + "}" +
           field("adapter", gfx.DetectedAdapter()) + field("driver", gfx.CurrentDriver()) +
           field("mode", gfx.CurrentGraphMode()) + field("maxx", gfx.MaxX()) +
           field("maxy", gfx.MaxY()) + "}\n";
}

void WriteDump(const Display& display, const std::filesystem::path& dir, std::string_view name) {
    const std::filesystem::path base = dir / std::string(name);
    if (display.Gfx.GraphicsShown()) {
        std::filesystem::path png = base;
        png += ".png";
        if (!WriteIndexedPng(Replacing(png), display.Gfx.Width(), display.Gfx.Height(),
                             display.Gfx.Framebuffer(), display.Gfx.Palette())) {
            throw std::runtime_error("cannot write " + png.string());
        }
    } else {
        std::filesystem::path txt = base;
        txt += ".txt";
        WriteFile(Replacing(txt), TextDump(display.Text));
    }
    std::filesystem::path json = base;
    json += ".json";
    WriteFile(Replacing(json), StateJson(display));
}
