#include "soak/ScriptGenerator.h"

#include <array>
#include <random>
#include <string_view>

namespace {

// mt19937_64 is the same on every library; the distributions are not, so the soak draws
// its numbers itself and a seed means the same script everywhere.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(engine_() % count); }
    int Between(int low, int high) {
        return low + static_cast<int>(Below(static_cast<std::size_t>(high - low + 1)));
    }
    bool Percent(int chance) { return Below(100) < static_cast<std::size_t>(chance); }
    template <typename List> auto Pick(const List& list) { return list[Below(list.size())]; }

private:
    std::mt19937_64 engine_;
};

constexpr std::array<std::string_view, 10> MOVEMENT_KEYS{
    "<Up>", "<Down>", "<Left>", "<Right>", "<Home>", "<End>", "<PgUp>", "<PgDn>", "<Ins>", "<Del>"};

// Every extended key a script can name: movement keys, F1-F10, Alt with F1-F10 or a letter.
std::string ExtendedKey(Draw& draw) {
    switch (draw.Below(4)) {
    case 0:
        return std::string(draw.Pick(MOVEMENT_KEYS));
    case 1:
        return "<F" + std::to_string(draw.Between(1, 10)) + ">";
    case 2:
        return "<Alt-F" + std::to_string(draw.Between(1, 10)) + ">";
    default:
        return "<Alt-" + std::string(1, static_cast<char>('A' + draw.Below(26))) + ">";
    }
}

// Texts the number fields meet: the ordinary, the extremes of the format, and the nearly
// numbers that the syntax must refuse.
constexpr std::array<std::string_view, 48> NUMBERS{"0",
                                                   "1",
                                                   "-1",
                                                   "2",
                                                   "5",
                                                   "-5",
                                                   "10",
                                                   "0.5",
                                                   ".5",
                                                   "-.5",
                                                   "1.5",
                                                   "-3",
                                                   "100",
                                                   "-100",
                                                   "1e300",
                                                   "-1e300",
                                                   "1e-300",
                                                   "-1e-300",
                                                   "1e139",
                                                   "-1e139",
                                                   "1e13",
                                                   "9.9999999999e12",
                                                   "0.0000000001",
                                                   "0.00000000001",
                                                   "1e-10",
                                                   "123456789012",
                                                   "1234567.891",
                                                   "+2",
                                                   "1E5",
                                                   "1e+5",
                                                   "2e-3",
                                                   "1,5",
                                                   "--1",
                                                   "1e",
                                                   "e5",
                                                   ".",
                                                   "-",
                                                   "+",
                                                   "E",
                                                   "e",
                                                   "1..2",
                                                   "0x10",
                                                   "inf",
                                                   "nan",
                                                   "1e308",
                                                   "1e309",
                                                   "-0",
                                                   "12345678901234567890"};

// Drive answers of the save dialog, with the ways out of a drive that must stay closed.
constexpr std::array<std::string_view, 24> DRIVES{
    "",    "C:",     "c",          "C:\\", "D:",      "d:\\", "A:",   "DISEGNI", "C:\\DISEGNI",
    "..",  "..\\..", "C:\\..\\..", "\\",   "\\..\\",  "/tmp", "../x", "C:/",     "LPT1",
    "CON", "NUL",    "D:\\..",     "Z:",   "C:\\.\\", ".\\"};

constexpr std::array<std::string_view, 20> NAMES{
    "",     "ellisse",  "parabola12", "x",      "A.B",     "..",     ".",
    "LPT1", "CON",      "a\\b",       "..\\up", "/abs",    "*",      "?",
    "<<",   "nome con", "12345678",   "é",      "Default", "disegni"};

constexpr std::array<std::string_view, 12> NAMES_FILES{
    "",    "elenco", "elencodisegni", "LPT1", "..\\x", "disegni",
    "C:x", "/x",     "Default.NM",    "a\\b", "..",    "CON"};

// The characters a line or a name may hold, besides letters and digits.
constexpr std::string_view PUNCTUATION = " .-+,:;\\/*?\"'|!$%&()=_[]{}#~^@`>";

constexpr std::array<std::string_view, 8> NON_ASCII{"è", "é", "²", "░", "╔", "π", "ü", "ñ"};

std::string Printable(Draw& draw) {
    switch (draw.Below(4)) {
    case 0:
        return std::string(1, static_cast<char>('a' + draw.Below(26)));
    case 1:
        return std::string(1, static_cast<char>('A' + draw.Below(26)));
    case 2:
        return std::string(1, static_cast<char>('0' + draw.Below(10)));
    default:
        if (draw.Percent(10)) {
            return "<<";
        }
        if (draw.Percent(10)) {
            return std::string(draw.Pick(NON_ASCII));
        }
        return std::string(1, PUNCTUATION[draw.Below(PUNCTUATION.size())]);
    }
}

// A number no list holds: up to 15 digits, maybe a point, maybe an exponent.
std::string RandomNumber(Draw& draw) {
    std::string text = draw.Percent(30) ? "-" : "";
    const int digits = draw.Percent(80) ? draw.Between(1, 4) : draw.Between(5, 15);
    const int point = draw.Percent(50) ? draw.Between(0, digits) : -1;
    for (int i = 0; i < digits; ++i) {
        if (i == point) {
            text += '.';
        }
        text += static_cast<char>('0' + draw.Below(10));
    }
    if (draw.Percent(25)) {
        text += draw.Percent(50) ? "e" : "E";
        text += std::to_string(draw.Between(-400, 400));
    }
    return text;
}

std::string NumberText(Draw& draw) {
    if (draw.Percent(10)) {
        return "";
    }
    return draw.Percent(60) ? std::string(draw.Pick(NUMBERS)) : RandomNumber(draw);
}

// Tokens of a typed text; a blank stays a blank and '<' is already escaped.
void Type(ScriptTokens& out, std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 1;
        if (text.starts_with("<<")) {
            length = 2;
        } else if (static_cast<unsigned char>(text.front()) >= 0x80) {
            while (length < text.size() &&
                   (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
                ++length;
            }
        }
        out.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
}

void Enter(ScriptTokens& out) {
    out.emplace_back("<Enter>");
}

void TypeNumber(ScriptTokens& out, Draw& draw) {
    const std::string number = NumberText(draw);
    Type(out, number);
    if (!number.empty() && draw.Percent(10)) {
        // Taken back and typed again, as a hesitant student does.
        out.emplace_back("<Bksp>");
        Type(out, number.substr(number.size() - 1));
    }
    Enter(out);
}

void Answer(ScriptTokens& out, Draw& draw) {
    constexpr std::array<std::string_view, 7> ANSWERS{"s", "S", "s", "S", "<Enter>", "n", "N"};
    out.emplace_back(draw.Pick(ANSWERS));
}

// From the options menu: a neighbourhood, or a rectangle whose ranges may be reversed or
// empty, then the confirmation.
void Drawing(ScriptTokens& out, Draw& draw) {
    if (draw.Percent(50)) {
        out.emplace_back(draw.Percent(50) ? "2" : "<Enter>");
        for (int field = 0; field < 3; ++field) {
            TypeNumber(out, draw);
        }
    } else {
        out.emplace_back("3");
        for (int axis = 0; axis < 2; ++axis) {
            TypeNumber(out, draw);
            TypeNumber(out, draw);
        }
    }
    Answer(out, draw);
}

// Low end above the high end, or both the same: the range is asked again.
void ReversedRange(ScriptTokens& out, Draw& draw) {
    const int high = draw.Between(-50, 50);
    const int low = draw.Percent(25) ? high : high + draw.Between(1, 100);
    Type(out, std::to_string(low));
    Enter(out);
    Type(out, std::to_string(high));
    Enter(out);
}

// A typed path or name; now and then longer than the 80 characters an entry keeps.
std::string PathText(Draw& draw) {
    std::string text;
    const int length = draw.Percent(90) ? draw.Between(1, 20) : draw.Between(81, 160);
    for (int i = 0; i < length; ++i) {
        text += draw.Percent(20) ? "\\" : Printable(draw);
    }
    return text;
}

// The drawing screen's SAVE and its three questions.
void Save(ScriptTokens& out, Draw& draw) {
    out.emplace_back(draw.Percent(70) ? "2" : "<F2>");
    Type(out, draw.Percent(80) ? std::string(draw.Pick(DRIVES)) : PathText(draw));
    Enter(out);
    Type(out, draw.Percent(80) ? std::string(draw.Pick(NAMES)) : PathText(draw));
    out.emplace_back(draw.Percent(90) ? "<Enter>" : "<Esc>");
    Type(out, draw.Percent(80) ? std::string(draw.Pick(NAMES_FILES)) : PathText(draw));
    Enter(out);
}

// The graphics options: a resolution (which decides whether a drawing can be saved), the
// axes switch, or an ASPECT text.
void GraphicsOptions(ScriptTokens& out, Draw& draw) {
    out.emplace_back("4");
    switch (draw.Below(3)) {
    case 0:
        out.emplace_back("1");
        out.emplace_back(draw.Percent(90) ? std::string(1, static_cast<char>('0' + draw.Below(10)))
                                          : ExtendedKey(draw));
        break;
    case 1:
        out.emplace_back("2");
        out.emplace_back(" ");
        break;
    default:
        out.emplace_back("3");
        TypeNumber(out, draw);
        break;
    }
}

void OverlongLine(ScriptTokens& out, Draw& draw) {
    const int length = draw.Between(81, 200);
    for (int i = 0; i < length; ++i) {
        Type(out, draw.Percent(70) ? std::string(1, static_cast<char>('0' + draw.Below(10)))
                                   : Printable(draw));
    }
    if (draw.Percent(80)) {
        Enter(out);
    }
}

std::string ControlKey(Draw& draw) {
    switch (draw.Below(3)) {
    case 0:
        return "<Ctrl-" + std::string(1, static_cast<char>('A' + draw.Below(26))) + ">";
    case 1:
        return "<Tab>";
    default:
        return "<#" + std::to_string(draw.Below(256)) + ">";
    }
}

// The options menu's 6 ends the session, so it comes seldom enough for most runs to use up
// their keys.
std::string MenuKey(Draw& draw) {
    constexpr std::array<std::string_view, 16> MENU{"0", "1", "2", "2", "3", "3", "4", "4",
                                                    "5", "2", "7", "9", "1", "3", "M", "m"};
    return draw.Percent(2) ? "6" : std::string(draw.Pick(MENU));
}

// A key for the tracers' poll: Esc stops a tracing, any other key is left for later.
std::string PolledKey(Draw& draw) {
    switch (draw.Below(3)) {
    case 0:
        return "<Esc>";
    case 1:
        return ExtendedKey(draw);
    default:
        return MenuKey(draw);
    }
}

std::string BusyPrefix(Draw& draw) {
    constexpr std::array<int, 8> POLLS{0, 1, 2, 5, 10, 100, 1000, 1000000};
    const int polls = draw.Percent(70) ? draw.Pick(POLLS) : draw.Between(0, 100000);
    return "<busy:" + std::to_string(polls) + ">";
}

// One step of the monkey: the moves and their weights, out of 1000. The long moves weigh
// more in keys than in number: a drawing takes about 20 keys, an overlong line 150.
struct Move {
    int Weight;
    void (*Make)(ScriptTokens&, Draw&);
};

constexpr std::array<Move, 16> MOVES{{
    {140, [](ScriptTokens& out, Draw& draw) { out.push_back(MenuKey(draw)); }},
    {90, Answer},
    {130, TypeNumber},
    {136, [](ScriptTokens& out, Draw&) { Enter(out); }},
    {10, [](ScriptTokens& out, Draw&) { out.emplace_back("<Esc>"); }},
    {30,
     [](ScriptTokens& out, Draw& draw) {
         for (int i = draw.Between(1, 3); i > 0; --i) {
             out.emplace_back("<Bksp>");
         }
     }},
    {60, Drawing},
    {30, ReversedRange},
    {50, Save},
    {50, GraphicsOptions},
    {100, [](ScriptTokens& out, Draw& draw) { out.push_back(ExtendedKey(draw)); }},
    {50, [](ScriptTokens& out, Draw& draw) { out.push_back(ControlKey(draw)); }},
    {60, [](ScriptTokens& out, Draw& draw) { out.push_back(Printable(draw)); }},
    {4, OverlongLine},
    {10, [](ScriptTokens& out,
            Draw& draw) { out.push_back("<dump:d" + std::to_string(draw.Below(8)) + ">"); }},
    {50, [](ScriptTokens& out, Draw& draw) { out.push_back(BusyPrefix(draw) + PolledKey(draw)); }},
}};

constexpr int TOTAL_WEIGHT = [] {
    int total = 0;
    for (const Move& move : MOVES) {
        total += move.Weight;
    }
    return total;
}();
static_assert(TOTAL_WEIGHT == 1000);

bool IsDump(const std::string& token) {
    return token.starts_with("<dump:");
}

} // namespace

ScriptTokens GenerateScript(std::uint64_t seed, int keys) {
    Draw draw(seed);
    ScriptTokens tokens;
    int count = 0;
    while (count < keys) {
        ScriptTokens step;
        std::size_t roll = draw.Below(TOTAL_WEIGHT);
        std::size_t chosen = 0;
        while (roll >= static_cast<std::size_t>(MOVES[chosen].Weight)) {
            roll -= static_cast<std::size_t>(MOVES[chosen].Weight);
            ++chosen;
        }
        MOVES[chosen].Make(step, draw);
        for (std::string& token : step) {
            if (count == keys) {
                break;
            }
            if (!IsDump(token)) {
                // Any key, not only the menu's, may be the one a tracer's poll sees.
                if (!token.starts_with("<busy:") && draw.Percent(1)) {
                    token = BusyPrefix(draw) + token;
                }
                ++count;
            }
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}

int KeysIn(const ScriptTokens& tokens) {
    int keys = 0;
    for (const std::string& token : tokens) {
        keys += IsDump(token) ? 0 : 1;
    }
    return keys;
}

std::string ScriptText(const ScriptTokens& tokens) {
    std::string text;
    for (const std::string& token : tokens) {
        text += token;
    }
    return text;
}
