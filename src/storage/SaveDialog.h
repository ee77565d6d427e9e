#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Program;

// One save command's answers, filled by the three questions in turn.
struct SaveRequest {
    std::string Tag; // at most 2 characters
    std::uint16_t ImageSize = 0;
    std::string Directory;       // at most 80 characters
    std::string PictureFileName; // at most 12 characters
    std::string NamesFileName;   // at most 12 characters
    // Default.NM could not be updated: the name it gave would be handed out again.
    bool DefaultNameLost = false;
};

// The save dialog's questions on the graphics screen, asked in this order. An empty answer
// takes the drive and names file last given, or a default picture name.
void AskDrive(Program& p, SaveRequest& request);
void AskPictureName(Program& p, SaveRequest& request);
void AskNamesFile(Program& p, SaveRequest& request);
