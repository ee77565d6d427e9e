#pragma once

#include <string>

// The save dialog's answers, remembered for the whole run.
struct SaveMemory {
    std::string LastDrive;
    std::string LastNamesFile = "disegni";
};
