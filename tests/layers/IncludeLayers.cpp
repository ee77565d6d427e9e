#include "IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <queue>
#include <regex>
#include <sstream>

namespace {

// The file without its extension: a header and its source are one unit.
std::string UnitOf(std::string_view file) {
    return std::string(file.substr(0, file.rfind('.')));
}

// The folders of src/ are named without it (hosts/common), the others from the root
// (tools/conic). A file belongs to the deepest folder the order names, a program's main file
// to the folder named as itself (tools/conic.cpp to tools/conic); outside them all, to its
// top folder, which the order then lacks.
std::string PlaceOf(const LayerOrder& order, std::string_view file) {
    const std::string unit = UnitOf(file);
    std::string_view path = unit;
    if (path.starts_with("src/")) {
        path.remove_prefix(4);
    }
    const std::string_view top = path.substr(0, path.find('/'));
    for (; path.size() > top.size(); path = path.substr(0, path.rfind('/'))) {
        const std::string place(path);
        if (order.LayerOf.contains(place) || order.AlsoIncludes.contains(place)) {
            return place;
        }
    }
    return std::string(top);
}

std::string FolderOf(std::string_view file) {
    // The slash is kept so that an include's text can be appended directly; a file without a
    // folder gives an empty string.
    const auto slash = file.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(file.substr(0, slash + 1));
}

struct Include {
    int Line = 0;
    std::string Text;                  // as written between the quotes
    std::optional<std::string> Found;  // the tree's file it names
    std::optional<std::string> Hidden; // a file in tools/ that Found in src/ hides
};

// Quoted includes are looked up as the build does: beside the file, then in src/ and tools/,
// then from the root (packaging/).
std::optional<std::string> Resolve(const SourceTree& tree, std::string_view file,
                                   const std::string& text) {
    for (const std::string& candidate :
         {FolderOf(file) + text, "src/" + text, "tools/" + text, text}) {
        if (tree.contains(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

// The conic tool's folder shares its name with the mathematics' (conic/): a file of the tool
// named as one of src/conic/ would be found in src/ and never itself.
std::optional<std::string> HiddenTwin(const SourceTree& tree, std::string_view file,
                                      const std::string& text) {
    const std::string inSrc = "src/" + text, inTools = "tools/" + text;
    if (tree.contains(FolderOf(file) + text) || !tree.contains(inSrc) || !tree.contains(inTools)) {
        return std::nullopt;
    }
    return inTools;
}

std::vector<Include> IncludesOf(const SourceTree& tree, std::string_view file,
                                const std::string& text) {
    static const std::regex QUOTED(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, QUOTED)) {
            includes.push_back({number, match[1], Resolve(tree, file, match[1]),
                                HiddenTwin(tree, file, match[1])});
        }
    }
    return includes;
}

// Tries the same place first, then the extra permissions of the file's own path and of its folder,
// and last the layers. The extras come before the layers because a place such as tools may have no
// layer at all.
bool Allowed(const LayerOrder& order, const std::string& file, const std::string& from,
             const std::string& to) {
    if (from == to) {
        return true;
    }
    for (const std::string& name : {file, from}) {
        const auto also = order.AlsoIncludes.find(name);
        if (also != order.AlsoIncludes.end() &&
            (also->second.contains("*") || also->second.contains(to))) {
            return true;
        }
    }
    const auto fromLayer = order.LayerOf.find(from);
    const auto toLayer = order.LayerOf.find(to);
    // Strictly lower: layer 3 may include layer 1, but two folders that share layer 2 may not
    // include each other. A place without a layer never passes this test, on either side.
    return fromLayer != order.LayerOf.end() && toLayer != order.LayerOf.end() &&
           toLayer->second < fromLayer->second;
}

std::string Describe(const LayerOrder& order, const std::string& place) {
    const auto layer = order.LayerOf.find(place);
    return layer == order.LayerOf.end() ? place
                                        : place + " (layer " + std::to_string(layer->second) + ")";
}

// For each unit, the other units it includes, each with the FILE:LINE where it first does.
using UnitGraph = std::map<std::string, std::map<std::string, std::string>>;

// The units that unit reaches through includes, itself only by a way round.
std::set<std::string> Reached(const UnitGraph& graph, const std::string& unit) {
    std::set<std::string> reached;
    std::vector<std::string> next{unit};
    while (!next.empty()) {
        const std::string current = std::move(next.back());
        next.pop_back();
        const auto included = graph.find(current);
        if (included == graph.end()) {
            continue;
        }
        for (const auto& [other, at] : included->second) {
            if (reached.insert(other).second) {
                next.push_back(other);
            }
        }
    }
    return reached;
}

// The fewest units from unit back to itself, unit first; empty when there is no way back.
std::vector<std::string> ShortestCycle(const UnitGraph& graph, const std::string& unit) {
    std::map<std::string, std::string> cameFrom;
    std::queue<std::string> next;
    next.push(unit);
    while (!next.empty()) {
        const std::string current = next.front();
        next.pop();
        const auto included = graph.find(current);
        if (included == graph.end()) {
            continue;
        }
        for (const auto& [other, at] : included->second) {
            if (other == unit) {
                std::vector<std::string> cycle{current};
                while (cycle.back() != unit) {
                    cycle.push_back(cameFrom.at(cycle.back()));
                }
                std::reverse(cycle.begin(), cycle.end());
                return cycle;
            }
            if (cameFrom.try_emplace(other, current).second) {
                next.push(other);
            }
        }
    }
    return {};
}

// "AT: A and B include each other (and AT)", or for a longer cycle "AT: A includes B, which
// includes C, which includes A (and AT, AT)", with the place of every include.
std::string DescribeCycle(const UnitGraph& graph, const std::vector<std::string>& cycle) {
    std::vector<std::string> places;
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        places.push_back(graph.at(cycle[i]).at(cycle[(i + 1) % cycle.size()]));
    }
    std::string text = places[0] + ": ";
    if (cycle.size() == 2) {
        text += cycle[0] + " and " + cycle[1] + " include each other";
    } else {
        text += cycle[0] + " includes " + cycle[1];
        for (std::size_t i = 2; i < cycle.size(); ++i) {
            text += ", which includes " + cycle[i];
        }
        text += ", which includes " + cycle[0];
    }
    text += " (and ";
    for (std::size_t i = 1; i < places.size(); ++i) {
        text += (i > 1 ? ", " : "") + places[i];
    }
    return text + ")";
}

// One cycle for each group of units that reach each other: its shortest, from its first unit.
std::vector<std::string> CycleFaults(const UnitGraph& graph) {
    std::map<std::string, std::set<std::string>> reached;
    for (const auto& [unit, included] : graph) {
        reached[unit] = Reached(graph, unit);
    }
    std::vector<std::string> faults;
    std::set<std::string> grouped;
    for (const auto& [unit, fromUnit] : reached) {
        if (!fromUnit.contains(unit) || grouped.contains(unit)) {
            continue;
        }
        std::vector<std::string> shortest;
        for (const std::string& other : fromUnit) {
            if (!reached.contains(other) || !reached.at(other).contains(unit)) {
                continue;
            }
            grouped.insert(other);
            auto cycle = ShortestCycle(graph, other);
            if (shortest.empty() || cycle.size() < shortest.size()) {
                shortest = std::move(cycle);
            }
        }
        faults.push_back(DescribeCycle(graph, shortest));
    }
    return faults;
}

} // namespace

std::variant<LayerOrder, std::string> ParseLayerOrder(std::string_view text) {
    LayerOrder order;
    std::istringstream lines{std::string(text)};
    std::string line;
    int layer = 0;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The comment is cut before the colon is looked for, so a colon inside a comment does not
        // turn a layer line into a permission line.
        line = line.substr(0, line.find('#'));
        const auto colon = line.find(':');
        std::istringstream words(line.substr(colon == std::string::npos ? 0 : colon + 1));
        std::vector<std::string> names;
        for (std::string word; words >> word;) {
            names.push_back(word);
        }
        const std::string where = "line " + std::to_string(number) + ": ";
        if (colon == std::string::npos) {
            // Blank and comment lines use up no layer number, so layers count 1, 2, 3 however the
            // file is spaced.
            if (names.empty()) {
                continue;
            }
            ++layer;
            for (const std::string& name : names) {
                // emplace keeps an existing entry and returns false, which catches a name given
                // twice, on one line or on two.
                if (!order.LayerOf.emplace(name, layer).second) {
                    return where + name + " has a layer already";
                }
            }
            continue;
        }
        std::istringstream head(line.substr(0, colon));
        std::string name, extra;
        // Reading a second word before the colon must fail: "a b: low" is refused, as are ": low"
        // and "beside:".
        if (!(head >> name) || head >> extra || names.empty()) {
            return where + "wants one name, a colon and what it includes";
        }
        // Several lines for the same name add up.
        order.AlsoIncludes[name].insert(names.begin(), names.end());
    }
    return order;
}

SourceTree ReadSourceTree(const std::filesystem::path& root, const std::vector<std::string>& dirs) {
    SourceTree tree;
    for (const std::string& dir : dirs) {
        // The iterator throws if the folder does not exist.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                // generic_string puts '/' between folders on each platform, as PlaceOf and the
                // other helpers expect.
                tree[entry.path().lexically_relative(root).generic_string()] = text.str();
            }
        }
    }
    return tree;
}

std::vector<std::string> LayerFaults(const LayerOrder& order, const SourceTree& tree) {
    std::vector<std::string> faults;
    UnitGraph unitIncludes;
    for (const auto& [file, text] : tree) {
        const std::string from = PlaceOf(order, file);
        if (!order.LayerOf.contains(from) && !order.AlsoIncludes.contains(from)) {
            faults.push_back(file + ":1: " + from + " is in no layer of the order");
            continue;
        }
        for (const Include& include : IncludesOf(tree, file, text)) {
            const std::string at = file + ":" + std::to_string(include.Line);
            if (!include.Found) {
                faults.push_back(at + ": \"" + include.Text + "\" names no file of the sources");
                continue;
            }
            if (include.Hidden) {
                faults.push_back(at + ": \"" + include.Text + "\" names both " + *include.Found +
                                 " and " + *include.Hidden);
            }
            const std::string to = PlaceOf(order, *include.Found);
            if (!Allowed(order, file, from, to)) {
                faults.push_back(at + ": \"" + include.Text + "\": " + Describe(order, from) +
                                 " may not include " + Describe(order, to));
            }
            if (UnitOf(*include.Found) != UnitOf(file)) {
                unitIncludes[UnitOf(file)].try_emplace(UnitOf(*include.Found), at);
            }
        }
    }
    const auto cycles = CycleFaults(unitIncludes);
    faults.insert(faults.end(), cycles.begin(), cycles.end());
    return faults;
}
