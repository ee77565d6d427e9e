// Converts the Debian console and Hershey fonts, and the system's CP437 table, into C++
// sources at build time:
//   FontGen psf ROWS HEADER FUNCTION OUT.cpp FONT.psf.gz...  glyph rows for the 256 CP437 codes
//   FontGen jhf FONT.jhf OUT.cpp                             the stroked font, codes 32-126
//   FontGen cp437 OUT.cpp                                    the character of each CP437 code
// No single console font draws every CP437 character, so each code is taken from the
// first listed font that has it; a font twice as tall is halved by joining row pairs.
#include "platform/Cp437.h"
#include "platform/Cp437Characters.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

std::vector<std::uint8_t> ReadGzip(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw Failure("cannot open " + path);
    }
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[4096];
    int got = 0;
    while ((got = gzread(file, buffer, sizeof buffer)) > 0) {
        data.insert(data.end(), buffer, buffer + got);
    }
    gzclose(file);
    if (got < 0) {
        throw Failure("cannot decompress " + path);
    }
    return data;
}

struct PsfFont {
    int Rows = 0;
    std::vector<std::vector<std::uint8_t>> Glyphs;
    std::map<char32_t, std::size_t> GlyphOf; // first glyph that shows a character
};

std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return d.at(at) | d.at(at + 1) << 8 | d.at(at + 2) << 16 |
           static_cast<std::uint32_t>(d.at(at + 3)) << 24;
}

std::optional<std::pair<char32_t, std::size_t>> DecodeAt(const std::vector<std::uint8_t>& d,
                                                         std::size_t at) {
    const std::string_view rest(reinterpret_cast<const char*>(d.data()) + at, d.size() - at);
    const auto decoded = DecodeUtf8(rest);
    if (!decoded) {
        return std::nullopt;
    }
    return std::pair{decoded->Character, decoded->Length};
}

PsfFont ParsePsf(const std::vector<std::uint8_t>& d) {
    PsfFont font;
    std::size_t count = 0, glyphBytes = 0, at = 0;
    bool hasTable = false, psf2 = false;
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        count = (d[2] & 1) ? 512 : 256;
        hasTable = (d[2] & 6) != 0;
        glyphBytes = d[3];
        font.Rows = d[3];
        at = 4;
    } else if (d.size() >= 32 && Le32(d, 0) == 0x864ab572) {
        psf2 = true;
        at = Le32(d, 8);
        hasTable = (Le32(d, 12) & 1) != 0;
        count = Le32(d, 16);
        glyphBytes = Le32(d, 20);
        font.Rows = static_cast<int>(Le32(d, 24));
        if (Le32(d, 28) != 8) {
            throw Failure("the font is not 8 pixels wide");
        }
    } else {
        throw Failure("not a PSF font");
    }
    if (!hasTable) {
        throw Failure("the font has no Unicode table");
    }
    for (std::size_t g = 0; g < count; ++g, at += glyphBytes) {
        if (at + glyphBytes > d.size()) {
            throw Failure("the font is cut short");
        }
        font.Glyphs.emplace_back(d.begin() + at, d.begin() + at + glyphBytes);
    }
    for (std::size_t g = 0; g < count && at < d.size(); ++g) {
        bool sequence = false;
        while (at < d.size()) {
            if (psf2) {
                if (d[at] == 0xFF) {
                    ++at;
                    break;
                }
                if (d[at] == 0xFE) {
                    sequence = true;
                    ++at;
                    continue;
                }
                const auto decoded = DecodeAt(d, at);
                if (!decoded) {
                    throw Failure("bad UTF-8 in the Unicode table");
                }
                if (!sequence) {
                    font.GlyphOf.try_emplace(decoded->first, g);
                }
                at += decoded->second;
            } else {
                const char32_t value = d.at(at) | d.at(at + 1) << 8;
                at += 2;
                if (value == 0xFFFF) {
                    break;
                }
                if (value == 0xFFFE) {
                    sequence = true;
                } else if (!sequence) {
                    font.GlyphOf.try_emplace(value, g);
                }
            }
        }
    }
    return font;
}

std::string Hex(unsigned value) {
    static const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[value >> 4 & 15] + digits[value & 15];
}

std::optional<std::vector<std::uint8_t>> GlyphFor(const PsfFont& font, int rows,
                                                  char32_t character) {
    const auto found = font.GlyphOf.find(character);
    if (found == font.GlyphOf.end()) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t>& glyph = font.Glyphs[found->second];
    if (font.Rows == rows) {
        return glyph;
    }
    std::vector<std::uint8_t> halved(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        halved[r] = glyph[2 * r] | glyph[2 * r + 1];
    }
    return halved;
}

// A font may draw a character it lacks with the glyph of a look-alike (Uni2-VGA16 draws
// the double box lines with the single ones); a later font that keeps them apart is better.
bool Approximates(const PsfFont& font, char32_t character) {
    const auto found = font.GlyphOf.find(character);
    if (found == font.GlyphOf.end()) {
        return false;
    }
    for (int code = 0; code < 256; ++code) {
        const char32_t other = Cp437ToUnicode(static_cast<std::uint8_t>(code));
        const auto otherGlyph = font.GlyphOf.find(other);
        if (other != character && otherGlyph != font.GlyphOf.end() &&
            font.Glyphs[otherGlyph->second] == font.Glyphs[found->second]) {
            return true;
        }
    }
    return false;
}

std::string GeneratePsf(const std::vector<PsfFont>& fonts, int rows, const std::string& header,
                        const std::string& function) {
    for (const PsfFont& font : fonts) {
        if (font.Rows != rows && font.Rows != 2 * rows) {
            throw Failure("a font has " + std::to_string(font.Rows) + " rows, not " +
                          std::to_string(rows));
        }
    }
    std::ostringstream out;
    out << "// Generated from Debian console fonts; do not edit.\n"
        << "#include \"platform/" << header << "\"\n\n#include <cstdint>\n\nnamespace {\n\n"
        << "constexpr std::uint8_t GLYPHS[256][" << rows << "] = {\n";
    for (int code = 0; code < 256; ++code) {
        const char32_t character = Cp437ToUnicode(static_cast<std::uint8_t>(code));
        std::optional<std::vector<std::uint8_t>> glyph;
        for (std::size_t f = 0; f < fonts.size() && !glyph; ++f) {
            if (!Approximates(fonts[f], character)) {
                glyph = GlyphFor(fonts[f], rows, character);
            }
        }
        for (std::size_t f = 0; f < fonts.size() && !glyph; ++f) {
            glyph = GlyphFor(fonts[f], rows, character);
        }
        if (!glyph) {
            throw Failure("no font has a glyph for CP437 code " + std::to_string(code));
        }
        out << "    {";
        for (int r = 0; r < rows; ++r) {
            out << (r ? ", " : "") << Hex((*glyph)[r]);
        }
        out << "},\n";
    }
    out << "};\n\n} // namespace\n\nstd::span<const std::uint8_t, " << rows << "> " << function
        << "(std::uint8_t code) {\n    return std::span<const std::uint8_t, " << rows
        << ">(GLYPHS[code], " << rows << ");\n}\n";
    return out.str();
}

constexpr int PEN_UP = -1000;

struct HersheyGlyph {
    int Left = 0, Right = 0;
    std::vector<std::pair<int, int>> Points; // (PEN_UP, 0) lifts the pen
};

// A .jhf record: 5 digits of number, 3 of vertex count, then the vertices as letter
// pairs offset from 'R'; the first pair is the left and right bound, " R" lifts the pen.
// Long records may run over several lines.
std::vector<HersheyGlyph> ParseJhf(const std::string& text) {
    std::vector<HersheyGlyph> glyphs;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find_first_not_of(" \r") == std::string::npos) {
            continue;
        }
        if (line.size() < 8) {
            throw Failure("short record in the Hershey font");
        }
        const int vertices = std::stoi(line.substr(5, 3));
        std::string pairs = line.substr(8);
        while (pairs.size() < static_cast<std::size_t>(2 * vertices) && std::getline(lines, line)) {
            pairs += line;
        }
        while (!pairs.empty() && (pairs.back() == '\r')) {
            pairs.pop_back();
        }
        if (pairs.size() < static_cast<std::size_t>(2 * vertices) || vertices < 1) {
            throw Failure("record cut short in the Hershey font");
        }
        HersheyGlyph glyph;
        glyph.Left = pairs[0] - 'R';
        glyph.Right = pairs[1] - 'R';
        for (int v = 1; v < vertices; ++v) {
            if (pairs[2 * v] == ' ' && pairs[2 * v + 1] == 'R') {
                glyph.Points.emplace_back(PEN_UP, 0);
            } else {
                glyph.Points.emplace_back(pairs[2 * v] - 'R', pairs[2 * v + 1] - 'R');
            }
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

constexpr int FIRST_CODE = 32, LAST_CODE = 126;

// The Hershey bounds leave about five units between letters, which makes the longer
// lines of the program wider than a 640-pixel screen at its text scale. Letters are set
// three units apart instead, and a blank is ten units wide.
constexpr int LETTER_GAP = 3;
constexpr int BLANK_ADVANCE = 10;

struct Spacing {
    int Left, Right;
};

Spacing SpacingOf(const HersheyGlyph& glyph) {
    int inkLeft = 1000, inkRight = -1000;
    for (const auto& [x, y] : glyph.Points) {
        if (x != PEN_UP) {
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
        }
    }
    if (inkLeft > inkRight) {
        return {-BLANK_ADVANCE / 2, BLANK_ADVANCE - BLANK_ADVANCE / 2};
    }
    return {inkLeft - 1, inkRight + LETTER_GAP - 1};
}

std::string GenerateCp437() {
    std::ostringstream out;
    out << "// Generated from the system's CP437 table; do not edit.\n"
        << "#include \"platform/Cp437Characters.h\"\n\n"
        << "const std::array<char32_t, 256>& Cp437Characters() {\n"
        << "    static constexpr std::array<char32_t, 256> CHARACTERS{\n";
    const auto& characters = Cp437Characters();
    for (int code = 0; code < 256; code += 8) {
        out << "       ";
        for (int i = code; i < code + 8; ++i) {
            out << " 0x" << std::hex << std::uppercase << static_cast<std::uint32_t>(characters[i])
                << std::dec << ",";
        }
        out << "\n";
    }
    out << "    };\n    return CHARACTERS;\n}\n";
    return out.str();
}

std::string GenerateJhf(const std::vector<HersheyGlyph>& glyphs) {
    if (glyphs.size() < LAST_CODE - FIRST_CODE + 1) {
        throw Failure("the Hershey font has fewer glyphs than the printable ASCII set");
    }
    const HersheyGlyph& capital = glyphs['H' - FIRST_CODE];
    int capTop = 1000, baseline = -1000;
    for (const auto& [x, y] : capital.Points) {
        if (x != PEN_UP) {
            capTop = std::min(capTop, y);
            baseline = std::max(baseline, y);
        }
    }
    std::ostringstream vertices, table;
    std::size_t offset = 0;
    for (int code = FIRST_CODE; code <= LAST_CODE; ++code) {
        const HersheyGlyph& glyph = glyphs[code - FIRST_CODE];
        std::size_t count = 0;
        bool penDown = false;
        for (const auto& [x, y] : glyph.Points) {
            if (x == PEN_UP) {
                penDown = false;
                continue;
            }
            vertices << "    {" << x << ", " << y << ", " << (penDown ? "true" : "false") << "},\n";
            penDown = true;
            ++count;
        }
        const Spacing spacing = SpacingOf(glyph);
        table << "    {" << spacing.Left << ", " << spacing.Right << ", " << offset << ", " << count
              << "},\n";
        offset += count;
    }
    std::ostringstream out;
    out << "// Generated from a Hershey font of hershey-fonts-data; do not edit.\n"
        << "#include \"platform/GfxStrokeFont.h\"\n\n#include <cstddef>\n\nnamespace {\n\n"
        << "constexpr StrokeVertex VERTICES[] = {\n"
        << vertices.str() << "};\n\nstruct Entry {\n    int Left, Right;\n"
        << "    std::size_t Offset, Count;\n};\n\n"
        << "constexpr Entry GLYPHS[] = {\n"
        << table.str() << "};\n\n} // namespace\n\n"
        << "StrokeGlyph StrokedGlyph(std::uint8_t code) {\n"
        << "    const Entry& entry = GLYPHS[code >= " << FIRST_CODE << " && code <= " << LAST_CODE
        << " ? code - " << FIRST_CODE << " : 0];\n"
        << "    return {entry.Left, entry.Right,\n"
        << "            std::span<const StrokeVertex>(VERTICES + entry.Offset, entry.Count)};\n"
        << "}\n\nStrokeFontMetrics StrokedFontMetrics() { return {" << capTop << ", " << baseline
        << "}; }\n";
    return out.str();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) {
        throw Failure("cannot write " + path);
    }
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Failure("cannot open " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 6 && args[0] == "psf") {
            std::vector<PsfFont> fonts;
            for (std::size_t i = 5; i < args.size(); ++i) {
                try {
                    fonts.push_back(ParsePsf(ReadGzip(args[i])));
                } catch (const Failure& e) {
                    throw Failure(args[i] + ": " + e.what());
                }
            }
            WriteText(args[4], GeneratePsf(fonts, std::stoi(args[1]), args[2], args[3]));
        } else if (args.size() == 3 && args[0] == "jhf") {
            try {
                WriteText(args[2], GenerateJhf(ParseJhf(ReadText(args[1]))));
            } catch (const Failure& e) {
                throw Failure(args[1] + ": " + e.what());
            }
        } else if (args.size() == 2 && args[0] == "cp437") {
            WriteText(args[1], GenerateCp437());
        } else {
            std::cerr << "usage: FontGen psf ROWS HEADER FUNCTION OUT.cpp FONT.psf.gz...\n"
                         "       FontGen jhf FONT.jhf OUT.cpp\n"
                         "       FontGen cp437 OUT.cpp\n";
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << "FontGen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
