/*
 * Brings the graphics adapter up and keeps p.Config in step with the device whenever the driver or
 * mode changes. InstallGraphics registers the drivers and font, so it belongs before
 * GraphicsStartUp, which detects the adapter, enters its highest mode and stores the chooser's
 * entries. SelectMode does the shared work: it enters a mode, then asks the device for its size,
 * colours and aspect and records what the helper functions make of them. RestartDriver changes the
 * driver but leaves config.Mode and the drawing settings to the SelectMode after it.
 */
#include "gfxconfig/GraphicsSetup.h"

#include "platform/AdapterNumbers.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace {

constexpr std::array<std::string_view, 3> EMULATION_ENTRIES{"320 x 200 CGA C1", "640 x 200 CGA Hi",
                                                            "640 x 480 MCGA Hi"};
constexpr std::size_t NAME_LENGTH = 25;

// Nothing can be drawn without an adapter, so the run ends before the credits appear.
[[noreturn]] void StopWithoutAdapter(Program& p) {
    p.Pc.Con.ClearScreen();
    p.Pc.Con.Write(Cp437("Non è stata trovata una scheda grafica adatta: il programma termina."));
    p.Pc.Con.NewLine();
    SetCursorVisible(p, true);
    p.Pc.Sys.Exit(1);
}

} // namespace

// A number outside CGA ... PC3270 fails the range test, so an InitGraph result that names no
// adapter is refused as well.
bool HasLinkedDriver(int adapter) {
    return adapter >= CGA && adapter <= PC3270 && adapter != IBM8514 && adapter != ATT400;
}

// The fixed values depend on the monitor found as well as the driver: CGA mode 4 gives 0.5 on EGA,
// 0.48 on EGA mono. Pairs not listed, such as EGA with CGA mode 5, fall through to the device's
// ratio, whose second number must not be zero.
double DefaultAspect(int detectedAdapter, int driver, int mode, std::pair<int, int> deviceAspect) {
    if (detectedAdapter == EGA && driver == CGA) {
        if (mode >= 0 && mode <= 3) {
            return 1.0;
        }
        if (mode == 4) {
            return 0.5;
        }
    }
    if (detectedAdapter == EGA_MONO && (driver == CGA || driver == MCGA)) {
        if (mode >= 0 && mode <= 3) {
            return 0.96;
        }
        if (mode == 4) {
            return 0.48;
        }
        if (mode == 5) {
            return 1.12;
        }
    }
    // The cast comes before the division; in integers a ratio such as 5 / 6 would come out as 0.
    return static_cast<double>(deviceAspect.first) / deviceAspect.second;
}

// The four values stand in the order of DrawingColours: asymptote, frame, axes overlay, main.
// Drivers without a case of their own draw everything in the highest colour, so a two-colour mode
// with maxColour 1 gets 1 four times.
DrawingColours ModeColours(int driver, int mode, int maxColour, DrawingColours current) {
    switch (driver) {
    case CGA:
    case MCGA:
    case ATT400:
        if (mode >= 0 && mode <= 3) {
            return {1, 1, 2, 3};
        }
        if (mode == 4 || mode == 5) {
            return {1, 1, 1, 1};
        }
        return current;
    case EGA:
    case EGA64:
    case VGA:
        // The 64 KB EGA shows 640 x 350 in four colours, where 12, 11, 14 and 15 would
        // mask to 0, 3, 2 and 3 and the asymptotes would vanish: take the four-colour set.
        if (maxColour == 3) {
            return {1, 1, 2, 3};
        }
        return {12, 11, 14, 15};
    default: {
        const auto colour = static_cast<std::int16_t>(maxColour);
        return {colour, colour, colour, colour};
    }
    }
}

// Dividing by 10.0 keeps the fraction for lround: 348 gives 34.8 and so 35, where integer division
// would give 34.
std::int16_t TextScale(int pixels) {
    return static_cast<std::int16_t>(std::lround(pixels / 10.0));
}

// On most adapters an entry's index is its mode number. The EGA/VGA family puts three emulated
// modes first and moves its own up by three: with loMode 0 and three names, the emulations take
// 0-2, the names 3-5, and LastChoice is 2 + 3 = 5. Names.at throws if an index passes 8.
ChooserList ChooserEntries(int detectedAdapter, int loMode,
                           std::span<const std::string> deviceNames) {
    ChooserList list;
    const auto hiMode = static_cast<int>(loMode + deviceNames.size()) - 1;
    for (std::size_t i = 0; i < deviceNames.size(); ++i) {
        list.Names.at(loMode + i) = deviceNames[i].substr(0, NAME_LENGTH);
    }
    list.LastChoice = static_cast<std::int16_t>(hiMode);
    if (IsEgaVgaFamily(detectedAdapter)) {
        for (std::size_t i = 0; i < EMULATION_ENTRIES.size(); ++i) {
            list.Names[i] = EMULATION_ENTRIES[i];
        }
        // EGA mono gets its name here too: loMode 3 puts it at index 6, beyond LastChoice, where
        // CurrentResolutionName looks it up as mode + 3.
        for (std::size_t i = 0; i < deviceNames.size(); ++i) {
            list.Names.at(loMode + i + 3) = deviceNames[i].substr(0, NAME_LENGTH);
        }
        // EGA mono keeps 0-3: its one mode's name already stands at index 3.
        if (detectedAdapter != EGA_MONO) {
            list.LastChoice = static_cast<std::int16_t>(hiMode + 3);
        }
    }
    return list;
}

void InstallGraphics(Program& p) {
    Graphics& gfx = p.Pc.Gfx;
    gfx.InstallDriver(LinkedDriver::Cga);
    gfx.InstallDriver(LinkedDriver::Herc);
    gfx.InstallDriver(LinkedDriver::EgaVga);
    gfx.InstallDriver(LinkedDriver::Pc3270);
    gfx.InstallFont(LinkedFont::Trip);
}

void GraphicsStartUp(Program& p) {
    GraphConfig& config = p.Config;
    Graphics& gfx = p.Pc.Gfx;
    // InitGraph reads these as a request, 0 meaning detection, and writes back what it found. They
    // are ints of their own because the config fields are 16 bits wide.
    int adapter = 0;
    int mode = config.Mode;
    gfx.InitGraph(adapter, mode);
    config.DetectedAdapter = static_cast<std::int16_t>(adapter);
    config.Mode = static_cast<std::int16_t>(mode);
    if (!HasLinkedDriver(adapter)) {
        StopWithoutAdapter(p);
    }

    // Driver has to be set before SelectMode, which takes aspect and colours from it.
    config.Driver = config.DetectedAdapter;
    const auto [loMode, hiMode] = gfx.ModeRange(config.Driver);
    config.LoMode = static_cast<std::int16_t>(loMode);
    config.HiMode = static_cast<std::int16_t>(hiMode);
    SelectMode(p, hiMode);

    std::vector<std::string> deviceNames;
    for (int m = loMode; m <= hiMode; ++m) {
        deviceNames.push_back(gfx.ModeName(m));
    }
    ChooserList list = ChooserEntries(config.DetectedAdapter, loMode, deviceNames);
    config.ModeNames = std::move(list.Names);
    config.LastChoice = list.LastChoice;
}

void SelectMode(Program& p, int mode) {
    GraphConfig& config = p.Config;
    Graphics& gfx = p.Pc.Gfx;
    config.Mode = static_cast<std::int16_t>(mode);
    // The mode must be on before the lines below, since aspect, size and highest colour are read
    // from the device as it now stands.
    gfx.EnterGraphMode(mode);
    config.ASPECT = DefaultAspect(config.DetectedAdapter, config.Driver, mode, gfx.DeviceAspect());
    config.TextScaleX = TextScale(gfx.MaxX() + 1);
    config.TextScaleY = TextScale(gfx.MaxY() + 1);
    // The current colours go in as the fallback, in the field order of DrawingColours, because
    // ModeColours may hand them back unchanged.
    const DrawingColours colours = ModeColours(
        config.Driver, mode, gfx.MaxColour(),
        {config.AsymptoteColour, config.FrameColour, config.AxesOverlayColour, config.MainColour});
    config.AsymptoteColour = colours.Asymptote;
    config.FrameColour = colours.Frame;
    config.AxesOverlayColour = colours.AxesOverlay;
    config.MainColour = colours.Main;
}

void RestartDriver(Program& p, int adapter) {
    GraphConfig& config = p.Config;
    config.Driver = static_cast<std::int16_t>(adapter);
    const auto [loMode, hiMode] = p.Pc.Gfx.ModeRange(config.Driver);
    config.LoMode = static_cast<std::int16_t>(loMode);
    config.HiMode = static_cast<std::int16_t>(hiMode);
    // The mode in use may be one the driver lacks (MCGA's 5 on the CGA driver); the device
    // then starts the driver's highest mode, and the SelectMode that follows sets the real one.
    int driver = adapter;
    // InitGraph may alter both copies; the results are dropped, so config.Mode keeps the old mode
    // until SelectMode runs.
    int mode = config.Mode;
    p.Pc.Gfx.InitGraph(driver, mode);
}
