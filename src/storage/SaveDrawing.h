#pragma once

#include "platform/FileSystem.h"

#include <array>
#include <string>
#include <string_view>

struct Program;
struct SaveRequest;

// What the drawing screen's saves put between a picture's name and its mode digits.
inline constexpr std::string_view PICTURE_TAG = "c.";

// The SAVE command of the drawing screen: the whole screen to a picture file, its name to
// the names file. Returns with the command list's band cleared for its caller to redraw and
// the whole screen as viewport, clipping off.
void SaveDrawing(Program& p, std::string_view tag);

// The EGA/VGA modes of 350 and 480 lines are not saved, whatever their image size.
bool RefusedByRule(int driver, int mode);

// The notice for a mode that cannot be saved; the strip behind it comes back after a key.
void RefuseSave(Program& p);
// Keeps the screen, asks the three questions, writes the picture and its names-file line,
// and puts the screen back.
void WritePicture(Program& p, SaveRequest& request);
// After the picture is written: a names file that cannot take its line is told in a notice
// like RefuseSave's, and the picture stays.
void AppendToNamesFile(Program& p, const SaveRequest& request);
// The notice's lines above "PREMI UN TASTO", for a names file that refused the line or
// failed to take it.
std::array<std::string, 3> NamesFileNotice(const SaveRequest& request, WriteOutcome outcome);

void WriteErrorBox(Program& p);
void DriveErrorBox(Program& p);
