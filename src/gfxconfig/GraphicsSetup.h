#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

struct Program;

// Adapters whose driver is linked into the program (8514 and AT&T 400 are not).
bool HasLinkedDriver(int adapter);

// ASPECT a mode starts with: the few emulated modes on EGA and EGA mono monitors
// have fixed values, every other mode takes the device's xasp / yasp.
double DefaultAspect(int detectedAdapter, int driver, int mode, std::pair<int, int> deviceAspect);

struct DrawingColours {
    std::int16_t Asymptote = 0, Frame = 0, AxesOverlay = 0, Main = 0;
    bool operator==(const DrawingColours&) const = default;
};
// Colours of a mode; CGA-driver modes without a four-colour palette keep current.
DrawingColours ModeColours(int driver, int mode, int maxColour, DrawingColours current);

// One tenth of a screen size, rounded halves away from zero: 640 -> 64, 349 -> 35.
std::int16_t TextScale(int pixels);

struct ChooserList {
    std::array<std::string, 9> Names{};
    std::int16_t LastChoice = 0;
    bool operator==(const ChooserList&) const = default;
};
// The resolution chooser's entries; deviceNames are the names of loMode ... hiMode.
ChooserList ChooserEntries(int detectedAdapter, int loMode,
                           std::span<const std::string> deviceNames);

// The linked drivers, then the stroked font.
void InstallGraphics(Program& p);
// Detection, the adapter's highest mode, the chooser's entries; leaves graphics mode on.
// When no usable adapter is found the program ends with exit code 1.
void GraphicsStartUp(Program& p);
// Enters a mode of the driver in use with its ASPECT, text scales and colours.
void SelectMode(Program& p, int mode);
// Starts an adapter's driver in the mode in use, or the nearest one the driver has;
// a SelectMode follows.
void RestartDriver(Program& p, int adapter);
