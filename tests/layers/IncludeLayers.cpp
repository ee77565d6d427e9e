/*
 * Reads a layer order and a set of C++ sources and reports the includes that break the order.
 * ParseLayerOrder gives the layers and the extra permissions, ReadSourceTree the files;
 * LayerFaults then takes each file's includes, resolves them within the tree and asks Allowed
 * about the two places. Permissions are judged between places (folders), mutual includes between
 * units (a header with its source). The helpers split paths as text, so the tree's keys must be
 * relative to the root and use '/'.
 */
#include "IncludeLayers.h"

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace {

// The folders of src/ are named as such; every other file by its top folder (tools, fuzz).
std::string PlaceOf(std::string_view file) {
    // "src/mid1/M.h" gives "mid1" and "tools/soak/S.h" gives "tools". A file directly in src/
    // gives its own file name.
    const auto slash = file.find('/');
    if (file.substr(0, slash) != "src") {
        return std::string(file.substr(0, slash));
    }
    const auto rest = file.substr(slash + 1);
    return std::string(rest.substr(0, rest.find('/')));
}

// The file without its extension: a header and its source are one unit.
std::string UnitOf(std::string_view file) {
    return std::string(file.substr(0, file.rfind('.')));
}

std::string FolderOf(std::string_view file) {
    // The slash is kept so that an include's text can be appended directly; a file without a
    // folder gives an empty string.
    const auto slash = file.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(file.substr(0, slash + 1));
}

struct Include {
    int Line = 0;
    std::string Text;                 // as written between the quotes
    std::optional<std::string> Found; // the tree's file it names
};

// Quoted includes are looked up as the build does: beside the file, then in src/ and tools/.
std::optional<std::string> Resolve(const SourceTree& tree, std::string_view file,
                                   const std::string& text) {
    // The first match wins, so a file beside the includer hides one of the same path in src/ or
    // tools/. Candidates are compared with the keys as plain text, without resolving "..".
    for (const std::string& candidate : {FolderOf(file) + text, "src/" + text, "tools/" + text}) {
        if (tree.contains(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::vector<Include> IncludesOf(const SourceTree& tree, std::string_view file,
                                const std::string& text) {
    // The anchor at the line's start leaves out includes behind //, while blanks around the # are
    // accepted. The raw string needs its own delimiter because the pattern itself contains )".
    static const std::regex QUOTED(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, QUOTED)) {
            includes.push_back({number, match[1], Resolve(tree, file, match[1])});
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
    // For each unit, the other units it includes, each with the FILE:LINE where it first does.
    std::map<std::string, std::map<std::string, std::string>> unitIncludes;
    for (const auto& [file, text] : tree) {
        const std::string from = PlaceOf(file);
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
            const std::string to = PlaceOf(*include.Found);
            if (!Allowed(order, file, from, to)) {
                faults.push_back(at + ": \"" + include.Text + "\": " + Describe(order, from) +
                                 " may not include " + Describe(order, to));
            }
            // A source that includes its own header is no link between units. try_emplace keeps
            // the first line where a unit includes another, and an include refused above is still
            // recorded here.
            if (UnitOf(*include.Found) != UnitOf(file)) {
                unitIncludes[UnitOf(file)].try_emplace(UnitOf(*include.Found), at);
            }
        }
    }
    for (const auto& [unit, included] : unitIncludes) {
        for (const auto& [other, at] : included) {
            const auto back = unitIncludes.find(other);
            // Both directions are in the map, so the comparison of names reports each pair once,
            // at the place in the unit that sorts first. Only direct pairs are looked for.
            if (unit < other && back != unitIncludes.end() && back->second.contains(unit)) {
                faults.push_back(at + ": " + unit + " and " + other + " include each other (and " +
                                 back->second.at(unit) + ")");
            }
        }
    }
    return faults;
}
