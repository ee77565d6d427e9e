/*
 * Lets the user pick a resolution from a text screen and restarts the device in it.
 * ResolutionChooser lists the names GraphicsStartUp left in p.Config, and ReadEntry waits for a
 * usable digit. On the EGA/VGA family EmulationTarget turns the entry into a driver and mode,
 * which may mean a change of driver; elsewhere the entry is the mode itself. Either way SelectMode
 * updates the config, and the screen returns to text afterwards.
 */
#include "gfxconfig/ResolutionChooser.h"

#include "gfxconfig/GraphicsSetup.h"
#include "platform/AdapterNumbers.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

namespace {

constexpr std::uint8_t ENTER = 13;
constexpr std::uint8_t ESC = 27;
constexpr int FIRST_ENTRY_ROW = 7;
constexpr int ENTRY_COLUMN = 25;

void HerculesMessage(Program& p) {
    WriteAt(p, 1, 10,
            "La scheda grafica monocromatica Hercules ammette solo un tipo di risoluzione");
    p.Pc.Con.NewLine();
    p.Pc.Con.Write("(peraltro molto buona: 720x348).");
    PauseMessage(p, 23);
}

// The chosen entry; nothing on Enter or Esc.
std::optional<int> ReadEntry(Program& p) {
    for (;;) {
        const std::uint8_t character = p.Pc.Kbd.ReadChar();
        if (character == ENTER || character == ESC) {
            return std::nullopt;
        }
        if (const std::optional<int> entry = ChosenEntry(character, p.Config.LastChoice)) {
            return entry;
        }
    }
}

// The CGA emulation is always left through the CGA driver's mode 1 before the
// chosen driver starts.
void SwitchWithinFamily(Program& p, int entry) {
    Graphics& gfx = p.Pc.Gfx;
    gfx.EnterGraphMode(gfx.CurrentGraphMode());
    gfx.ShutGraph();
    if (p.Config.Driver == CGA || p.Config.Driver == MCGA) {
        RestartDriver(p, CGA);
        // This sets config.Mode to 1, so the RestartDriver below asks for mode 1 and the last
        // SelectMode brings in the chosen one.
        SelectMode(p, 1);
        gfx.ShutGraph();
    }
    const DriverAndMode target = EmulationTarget(p.Config.DetectedAdapter, entry);
    RestartDriver(p, target.Driver);
    SelectMode(p, target.Mode);
}

} // namespace

std::string CurrentResolutionName(int detectedAdapter, int driver, int mode,
                                  const std::array<std::string, 9>& modeNames) {
    if (!IsEgaVgaFamily(detectedAdapter)) {
        return modeNames.at(mode);
    }
    switch (driver) {
    case CGA:
        return mode == 1 ? "320 x 200 Cga C1" : "640 x 200 Cga Hi";
    case MCGA:
        return "640 x 480 Mcga Hi";
    default:
        // The family's own names stand three places up, after the emulations: VGA mode 2 is at
        // index 5, EGA mono's mode 3 at index 6.
        return modeNames.at(mode + 3);
    }
}

// With lastChoice 5, '5' gives 5 while '6' and letters give nothing, which makes ReadEntry wait
// for another key.
std::optional<int> ChosenEntry(std::uint8_t character, int lastChoice) {
    if (character < '0' || character > '9' || character - '0' > lastChoice) {
        return std::nullopt;
    }
    return character - '0';
}

DriverAndMode EmulationTarget(int detectedAdapter, int entry) {
    switch (entry) {
    case 0:
        return {CGA, 1};
    case 1:
        return {CGA, 4};
    case 2:
        return {MCGA, 5};
    default:
        // Undoes the shift of three made by ChooserEntries, so entry 5 on VGA is mode 2. EGA mono
        // is the exception: its entry 3 is mode 3.
        return {detectedAdapter, detectedAdapter == EGA_MONO ? 3 : entry - 3};
    }
}

void ResolutionChooser(Program& p) {
    GraphConfig& config = p.Config;
    p.Pc.Con.ClearScreen();
    if (config.DetectedAdapter == HERCULES) {
        HerculesMessage(p);
        return;
    }

    const std::string current =
        CurrentResolutionName(config.DetectedAdapter, config.Driver, config.Mode, config.ModeNames);
    WriteCentred(p, 1, Cp437("La risoluzione attuale è ") + current);
    WriteCentred(p, 5, "SCEGLI");
    for (int i = 0; i <= config.LastChoice; ++i) {
        p.Pc.Con.MoveCursor(ENTRY_COLUMN, FIRST_ENTRY_ROW + i);
        p.Pc.Con.WriteInteger(i);
        p.Pc.Con.Write("   ");
        p.Pc.Con.Write(config.ModeNames.at(i));
    }

    const std::optional<int> entry = ReadEntry(p);
    if (!entry) {
        return;
    }
    if (IsEgaVgaFamily(config.DetectedAdapter)) {
        SwitchWithinFamily(p, *entry);
    } else {
        SelectMode(p, *entry);
    }
    // SelectMode leaves graphics mode on, so the text screen has to be brought back here.
    p.Pc.Gfx.LeaveGraphMode();
    SetCursorVisible(p, false);
}
