/*
 * Puts the three questions of a save on the graphics screen and collects the answers in one
 * SaveRequest. Each function clears its own block of rows, measured in text line heights, before
 * it draws and reads. The drive has to be asked before the picture name, because a default name is
 * looked up in request.Directory. Drive and names file are remembered in p.Save, the picture name
 * is not.
 */
#include "storage/SaveDialog.h"

#include "state/Program.h"
#include "storage/DefaultName.h"
#include "storage/FileNames.h"
#include "textui/GraphPrompts.h"
#include "textui/TextLineHeight.h"

namespace {

constexpr std::string_view NAME_HINT = "(Max 8 caratteri, senza estensione)";

// The answer typed, or the remembered one when the answer is empty; remembered either way.
std::string Remembered(std::string typed, std::string& last) {
    if (typed.empty()) {
        typed = last;
    }
    last = typed;
    return typed;
}

} // namespace

void AskDrive(Program& p, SaveRequest& request) {
    Graphics& g = p.Pc.Gfx;
    const int th = TextLineHeight(p);
    constexpr std::string_view QUESTION = "Su quale drive? ";
    ClearBox(p, 0, 9 * th, g.MaxX(), 10 * th);
    g.DrawText(0, 9 * th, QUESTION);
    const std::string typed = GraphReadLine(p, g.TextWidthOf(QUESTION), 9 * th);
    request.Directory = DirectoryOf(Remembered(typed, p.Save.LastDrive));
}

void AskPictureName(Program& p, SaveRequest& request) {
    Graphics& g = p.Pc.Gfx;
    const int th = TextLineHeight(p);
    ClearBox(p, 0, 11 * th, g.MaxX(), 14 * th);
    g.DrawText(0, 11 * th, "Con che nome? ");
    g.DrawText(0, 12 * th, NAME_HINT);
    std::string name = GraphReadLine(p, 0, 13 * th);
    if (name.empty()) {
        auto defaultName = NextDefaultName(p, request.Directory, request.Tag);
        // A failure leaves the name empty and is only noted here; the names file is still asked
        // for, and WritePicture then shows the error box.
        request.DefaultNameLost = !defaultName;
        name = defaultName.value_or("");
    }
    request.PictureFileName = PictureFileNameOf(name, request.Tag, p.Config.Driver, p.Config.Mode);
}

void AskNamesFile(Program& p, SaveRequest& request) {
    Graphics& g = p.Pc.Gfx;
    const int th = TextLineHeight(p);
    ClearBox(p, 0, 15 * th, g.MaxX(), 18 * th);
    g.DrawText(0, 15 * th, "Nome del FILE dei nomi?");
    g.DrawText(0, 16 * th, NAME_HINT);
    const std::string typed = GraphReadLine(p, 0, 17 * th);
    // The text is remembered as typed, before the extension is added, so that reusing it does not
    // add .fil twice.
    request.NamesFileName = NamesFileNameOf(Remembered(typed, p.Save.LastNamesFile));
}
