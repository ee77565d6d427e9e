#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct Program;

// What the chooser's header calls the resolution in use.
std::string CurrentResolutionName(int detectedAdapter, int driver, int mode,
                                  const std::array<std::string, 9>& modeNames);

// The entry a typed character picks: a digit no higher than lastChoice.
std::optional<int> ChosenEntry(std::uint8_t character, int lastChoice);

struct DriverAndMode {
    int Driver = 0;
    int Mode = 0;
    bool operator==(const DriverAndMode&) const = default;
};
// Where an entry leads on an adapter of the EGA/VGA family.
DriverAndMode EmulationTarget(int detectedAdapter, int entry);

// Text screen listing the resolutions; a choice restarts the device in it. Enter or
// Esc leaves everything as it was. Hercules has one resolution and only says so.
void ResolutionChooser(Program& p);
