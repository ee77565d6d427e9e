/*
 * Checks the order parser and the include rules on a small order and a source tree held in memory,
 * so nothing is read from disk. The fault tests start from Base, put in one or more files and
 * compare the complete list from LayerFaults, wording included, under the order that Order parses.
 */
#include "IncludeLayers.h"

#include <gtest/gtest.h>

namespace {

// Gives low layer 1, mid1 and mid2 layer 2 and high layer 3. beside and tools have permissions but
// no layer, and Main.cpp gets one that the rest of its folder lacks.
constexpr std::string_view ORDER = R"(# a comment
low
mid1 mid2   # siblings
high

beside: low
src/high/Main.cpp: beside
tools: *
)";

LayerOrder Order() {
    // std::get throws if the text above no longer parses, which fails each test that asks for the
    // order.
    return std::get<LayerOrder>(ParseLayerOrder(ORDER));
}

TEST(LayerOrder, LayersCountFromTheGroundAndNamesBesideThemListWhatTheyInclude) {
    const LayerOrder order = Order();
    // The expected maps stand in parentheses because the macro would otherwise take the commas
    // between their braces as separating its arguments.
    EXPECT_EQ(order.LayerOf,
              (std::map<std::string, int>{{"low", 1}, {"mid1", 2}, {"mid2", 2}, {"high", 3}}));
    EXPECT_EQ(order.AlsoIncludes,
              (std::map<std::string, std::set<std::string>>{
                  {"beside", {"low"}}, {"src/high/Main.cpp", {"beside"}}, {"tools", {"*"}}}));
}

TEST(LayerOrder, AMalformedLineIsNamed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"low\nmid low\n", "line 2: low has a layer already"},
        {"low\na b: low\n", "line 2: wants one name, a colon and what it includes"},
        {"low\n\nbeside:\n", "line 3: wants one name, a colon and what it includes"},
        {": low\n", "line 1: wants one name, a colon and what it includes"},
    };
    for (const auto& [text, error] : cases) {
        const auto parsed = ParseLayerOrder(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
        EXPECT_EQ(std::get<std::string>(parsed), error);
    }
}

// The files every fixture shares: one unit in each folder, none including another.
SourceTree Base() {
    // These files raise no fault by themselves, so whatever a case reports comes from the file it
    // puts in.
    return {
        {"src/low/L.h", ""},       {"src/low/L.cpp", "#include \"low/L.h\"\n"},
        {"src/mid1/M.h", ""},      {"src/mid2/N.h", ""},
        {"src/high/H.h", ""},      {"src/beside/B.h", ""},
        {"src/high/Main.cpp", ""}, {"tools/soak/S.h", ""},
        {"tools/tool.cpp", ""},
    };
}

TEST(LayerFaults, EachIncludeAgainstTheOrder) {
    const struct {
        std::string File, Text;
        std::vector<std::string> Faults;
    } cases[] = {
        {"src/high/H.cpp",
         "#include \"high/H.h\"\n#include \"mid1/M.h\"\n  #  include \"low/L.h\"\n#include <map>\n",
         {}},
        {"src/low/K.cpp",
         "#include \"low/L.h\"\n#include \"mid1/M.h\"\n",
         {"src/low/K.cpp:2: \"mid1/M.h\": low (layer 1) may not include mid1 (layer 2)"}},
        {"src/mid1/K.cpp",
         "#include \"mid2/N.h\"\n",
         {"src/mid1/K.cpp:1: \"mid2/N.h\": mid1 (layer 2) may not include mid2 (layer 2)"}},
        {"src/beside/K.cpp", "#include \"low/L.h\"\n", {}},
        {"src/beside/K.cpp",
         "#include \"mid2/N.h\"\n",
         {"src/beside/K.cpp:1: \"mid2/N.h\": beside may not include mid2 (layer 2)"}},
        {"src/low/K.cpp",
         "#include \"beside/B.h\"\n",
         {"src/low/K.cpp:1: \"beside/B.h\": low (layer 1) may not include beside"}},
        {"src/high/Main.cpp", "#include \"beside/B.h\"\n#include \"low/L.h\"\n", {}},
        {"src/high/Other.cpp",
         "#include \"beside/B.h\"\n",
         {"src/high/Other.cpp:1: \"beside/B.h\": high (layer 3) may not include beside"}},
        {"tools/tool.cpp", "#include \"soak/S.h\"\n#include \"beside/B.h\"\n", {}},
        {"src/high/K.cpp",
         "// #include \"nowhere/X.h\" in a comment\n#include \"nowhere/X.h\"\n",
         {"src/high/K.cpp:2: \"nowhere/X.h\" names no file of the sources"}},
        {"src/high/K.cpp",
         "#include \"soak/S.h\"\n",
         {"src/high/K.cpp:1: \"soak/S.h\": high (layer 3) may not include tools"}},
        {"src/extra/K.cpp",
         "#include \"low/L.h\"\n",
         {"src/extra/K.cpp:1: extra is in no layer of the order"}},
    };
    for (const auto& c : cases) {
        SourceTree tree = Base();
        // Replaces the empty Main.cpp or tool.cpp of Base, or adds a new file.
        tree[c.File] = c.Text;
        EXPECT_EQ(LayerFaults(Order(), tree), c.Faults) << c.File << "\n" << c.Text;
    }
}

// The layers allow it, but the two units call each other.
TEST(LayerFaults, TwoUnitsThatIncludeEachOtherAreNamedWithBothPlaces) {
    SourceTree tree = Base();
    tree["src/mid1/A.h"] = "";
    tree["src/mid1/A.cpp"] = "#include \"mid1/A.h\"\n\n#include \"mid1/B.h\"\n";
    tree["src/mid1/B.h"] = "";
    tree["src/mid1/B.cpp"] = "#include \"mid1/B.h\"\n#include \"mid1/A.h\"\n";
    EXPECT_EQ(LayerFaults(Order(), tree),
              std::vector<std::string>{"src/mid1/A.cpp:3: src/mid1/A and src/mid1/B include each "
                                       "other (and src/mid1/B.cpp:2)"});
}

} // namespace
