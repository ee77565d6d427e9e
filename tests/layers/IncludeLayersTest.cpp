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
        {"tools/low/L.h",
         "",
         {"src/low/L.cpp:1: \"low/L.h\" names both src/low/L.h and tools/low/L.h"}},
    };
    for (const auto& c : cases) {
        SourceTree tree = Base();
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

// Each unit includes the next; a cycle is named once, the shortest way round, from its first
// unit.
TEST(LayerFaults, UnitsThatIncludeEachOtherRoundACycleOfAnyLengthAreNamedWithEveryPlace) {
    const struct {
        std::string_view What;
        SourceTree Files;
        std::vector<std::string> Faults;
    } cases[] = {
        {"a source, a header and a header, round to the first",
         {{"src/mid1/A.h", ""},
          {"src/mid1/A.cpp", "#include \"mid1/A.h\"\n#include \"mid1/B.h\"\n"},
          {"src/mid1/B.h", "#include \"mid1/C.h\"\n"},
          {"src/mid1/C.h", "#include \"mid1/A.h\"\n"}},
         {"src/mid1/A.cpp:2: src/mid1/A includes src/mid1/B, which includes src/mid1/C, which "
          "includes src/mid1/A (and src/mid1/B.h:1, src/mid1/C.h:1)"}},
        {"four units, the cycle entered from its last",
         {{"src/mid1/A.h", "#include \"mid1/B.h\"\n"},
          {"src/mid1/B.h", "#include \"mid1/C.h\"\n"},
          {"src/mid1/C.h", "#include \"mid1/D.h\"\n"},
          {"src/mid1/D.h", "#include \"mid1/A.h\"\n"},
          {"src/mid1/E.h", "#include \"mid1/D.h\"\n"}},
         {"src/mid1/A.h:1: src/mid1/A includes src/mid1/B, which includes src/mid1/C, which "
          "includes src/mid1/D, which includes src/mid1/A (and src/mid1/B.h:1, src/mid1/C.h:1, "
          "src/mid1/D.h:1)"}},
        {"a chain that does not come back",
         {{"src/mid1/A.h", "#include \"mid1/B.h\"\n"},
          {"src/mid1/B.h", "#include \"mid1/C.h\"\n"},
          {"src/mid1/C.h", "#include \"mid1/D.h\"\n"},
          {"src/mid1/D.h", ""},
          {"src/mid1/E.h", "#include \"mid1/A.h\"\n#include \"mid1/D.h\"\n"}},
         {}},
        {"a long way round and a short one among the same units",
         {{"src/mid1/A.h", "#include \"mid1/B.h\"\n"},
          {"src/mid1/B.h", "#include \"mid1/C.h\"\n"},
          {"src/mid1/C.h", "#include \"mid1/A.h\"\n#include \"mid1/B.h\"\n"}},
         {"src/mid1/B.h:1: src/mid1/B and src/mid1/C include each other (and src/mid1/C.h:2)"}},
        {"two cycles apart",
         {{"src/mid1/A.h", "#include \"mid1/B.h\"\n"},
          {"src/mid1/B.h", "#include \"mid1/A.h\"\n#include \"mid1/C.h\"\n"},
          {"src/mid1/C.h", "#include \"mid1/D.h\"\n"},
          {"src/mid1/D.h", "#include \"mid1/E.h\"\n"},
          {"src/mid1/E.h", "#include \"mid1/C.h\"\n"}},
         {"src/mid1/A.h:1: src/mid1/A and src/mid1/B include each other (and src/mid1/B.h:1)",
          "src/mid1/C.h:1: src/mid1/C includes src/mid1/D, which includes src/mid1/E, which "
          "includes src/mid1/C (and src/mid1/D.h:1, src/mid1/E.h:1)"}},
    };
    for (const auto& c : cases) {
        SourceTree tree = Base();
        tree.insert(c.Files.begin(), c.Files.end());
        EXPECT_EQ(LayerFaults(Order(), tree), c.Faults) << c.What;
    }
}

// Folders inside folders, as the hosts and the tools have them; "empty" has no files yet. A
// program's main file belongs to its folder (tools/narrow.cpp to tools/narrow).
constexpr std::string_view NESTED_ORDER = R"(low empty
high

hosts/common: low
hosts/front1: hosts/common low
hosts/front2: hosts/common low
hosts/top: hosts/front1 hosts/front2 hosts/common
pack: low
tools: *
tools/narrow: low
)";

TEST(LayerFaults, AFileBelongsToTheDeepestFolderTheOrderNames) {
    const LayerOrder order = std::get<LayerOrder>(ParseLayerOrder(NESTED_ORDER));
    const SourceTree base{
        {"src/low/L.h", ""},          {"src/low/deep/D.h", ""},
        {"src/high/H.h", ""},         {"src/hosts/common/C.h", ""},
        {"src/hosts/front1/F.h", ""}, {"src/hosts/front2/G.h", ""},
        {"src/hosts/top/T.h", ""},    {"pack/P.h", ""},
        {"tools/narrow/N.h", ""},     {"tools/soak/S.h", ""},
    };
    const struct {
        std::string File, Text;
        std::vector<std::string> Faults;
    } cases[] = {
        {"src/hosts/front1/K.cpp", "#include \"hosts/common/C.h\"\n#include \"low/L.h\"\n", {}},
        {"src/hosts/front1/K.cpp",
         "#include \"hosts/front2/G.h\"\n",
         {"src/hosts/front1/K.cpp:1: \"hosts/front2/G.h\": hosts/front1 may not include "
          "hosts/front2"}},
        {"src/hosts/common/K.cpp",
         "#include \"hosts/front1/F.h\"\n",
         {"src/hosts/common/K.cpp:1: \"hosts/front1/F.h\": hosts/common may not include "
          "hosts/front1"}},
        {"src/hosts/top/K.cpp",
         "#include \"hosts/front1/F.h\"\n#include \"hosts/front2/G.h\"\n#include "
         "\"hosts/common/C.h\"\n",
         {}},
        {"src/hosts/top/web/K.cpp",
         "#include \"hosts/top/T.h\"\n#include \"hosts/front1/F.h\"\n#include \"high/H.h\"\n",
         {"src/hosts/top/web/K.cpp:3: \"high/H.h\": hosts/top may not include high (layer 2)"}},
        {"src/low/deep/K.cpp", "#include \"low/L.h\"\n#include \"low/deep/D.h\"\n", {}},
        {"src/high/K.cpp",
         "#include \"low/deep/D.h\"\n#include \"hosts/common/C.h\"\n",
         {"src/high/K.cpp:2: \"hosts/common/C.h\": high (layer 2) may not include hosts/common"}},
        {"src/hosts/K.cpp", "", {"src/hosts/K.cpp:1: hosts is in no layer of the order"}},
        {"pack/K.cpp",
         "#include \"pack/P.h\"\n#include \"low/L.h\"\n#include \"high/H.h\"\n",
         {"pack/K.cpp:3: \"high/H.h\": pack may not include high (layer 2)"}},
        {"tools/narrow/K.cpp",
         "#include \"narrow/N.h\"\n#include \"high/H.h\"\n",
         {"tools/narrow/K.cpp:2: \"high/H.h\": tools/narrow may not include high (layer 2)"}},
        {"tools/narrow.cpp",
         "#include \"narrow/N.h\"\n#include \"low/L.h\"\n#include \"soak/S.h\"\n",
         {"tools/narrow.cpp:3: \"soak/S.h\": tools/narrow may not include tools"}},
        {"tools/other.cpp", "#include \"high/H.h\"\n#include \"narrow/N.h\"\n", {}},
    };
    for (const auto& c : cases) {
        SourceTree tree = base;
        tree[c.File] = c.Text;
        EXPECT_EQ(LayerFaults(order, tree), c.Faults) << c.File << "\n" << c.Text;
    }
}

} // namespace
