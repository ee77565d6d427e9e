#include "storage/SaveDialog.h"

#include "app/Program.h"
#include "plot/PlotFrame.h"
#include "storage/DefaultName.h"
#include "storage/GraphPrompts.h"

#include <algorithm>

namespace {

constexpr std::size_t MAX_DIRECTORY = 80;
constexpr std::size_t MAX_FILE_NAME = 12;
constexpr std::size_t MAX_PICTURE_NAME = 8;
constexpr std::string_view NAME_HINT = "(Max 8 caratteri, senza estensione)";

std::string Cut(std::string text, std::size_t limit) {
    text.resize(std::min(text.size(), limit));
    return text;
}

// The answer typed, or the remembered one when the answer is empty; remembered either way.
std::string Remembered(std::string typed, std::string& last) {
    if (typed.empty()) {
        typed = last;
    }
    last = typed;
    return typed;
}

} // namespace

std::string DirectoryOf(std::string_view answer) {
    std::string directory(answer);
    if (directory.size() == 1) {
        directory += ':';
    }
    if (directory.size() > 2 && directory.back() != '\\') {
        directory += '\\';
    }
    return Cut(std::move(directory), MAX_DIRECTORY);
}

std::string PictureFileNameOf(std::string_view name, std::string_view tag, int driver, int mode) {
    std::string fileName(name.substr(0, MAX_PICTURE_NAME));
    fileName += tag;
    fileName += std::to_string(driver).front();
    fileName += std::to_string(mode).front();
    return Cut(std::move(fileName), MAX_FILE_NAME);
}

std::string NamesFileNameOf(std::string_view answer) {
    return Cut(std::string(answer) + ".fil", MAX_FILE_NAME);
}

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
    request.NamesFileName = NamesFileNameOf(Remembered(typed, p.Save.LastNamesFile));
}
