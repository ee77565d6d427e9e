#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The allowed include order: the layer of each folder of src/, and what the names given
// beside the layers (folders, or single files by their path) may include besides. A folder
// is named without src/ (hosts/common), and holds its folders that the order does not name.
struct LayerOrder {
    std::map<std::string, int> LayerOf;
    std::map<std::string, std::set<std::string>> AlsoIncludes; // "*": every folder
};

// The order file's text; the error names the line.
std::variant<LayerOrder, std::string> ParseLayerOrder(std::string_view text);

// Source files by their paths from the repository's root ('/' between folders).
using SourceTree = std::map<std::string, std::string>;

// The C++ files under the given folders of root.
SourceTree ReadSourceTree(const std::filesystem::path& root, const std::vector<std::string>& dirs);

// One line per fault, "FILE:LINE: ...": an include the order does not allow, that names no
// file of the tree or that names one in both src/ and tools/, and units (a header and its
// source) that include each other, in a cycle of any length.
std::vector<std::string> LayerFaults(const LayerOrder& order, const SourceTree& tree);
