// The `layers` test: every quoted include under src/, tools/, fuzz/ and packaging/ against the
// order file.
//   layers-check ROOT ORDER_FILE

#include "IncludeLayers.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: layers-check ROOT ORDER_FILE\n";
        return 2;
    }
    std::ifstream in(argv[2]);
    if (!in.is_open()) {
        std::cerr << argv[2] << ": cannot be read\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto order = ParseLayerOrder(text.str());
    if (auto* error = std::get_if<std::string>(&order)) {
        std::cerr << argv[2] << ": " << *error << '\n';
        return 2;
    }
    const auto tree = ReadSourceTree(argv[1], {"src", "tools", "fuzz", "packaging"});
    const auto faults = LayerFaults(std::get<LayerOrder>(order), tree);
    for (const std::string& fault : faults) {
        std::cerr << fault << '\n';
    }
    std::cout << tree.size() << " files read, " << faults.size() << " faults\n";
    return faults.empty() ? 0 : 1;
}
