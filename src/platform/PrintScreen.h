#pragma once

#include "platform/Graphics.h"
#include "platform/Host.h"
#include "platform/PrintCommand.h"
#include "platform/TextScreenPicture.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct MachineSettings;

// The graphics framebuffer while it is shown, else the text screen as the VGA shows it.
ScreenPicture PictureOfDisplay(const Display& monitor);

// One above the highest number of a print STAMPA-NNN.png already in folder (names compared
// without regard to case, as on the emulated system); 1 in a folder without prints.
long FirstPrintNumber(const std::filesystem::path& folder);

// The print-screen service: the displayed screen goes to a new STAMPA-NNN.png on C:, from
// FirstPrintNumber on, made so that no other program's print is ever replaced; then
// the print command, if any, starts with that file's path as its one argument (no shell),
// and the front end's AfterPrint, if any, is given that path.
// Nothing goes back to the program; every failure is told through jobs.
void PrintDisplayedScreen(const Display& monitor, const MachineSettings& settings, PrintJobs& jobs);
