#include "storage/SaveDrawing.h"

#include "platform/AdapterNumbers.h"
#include "state/Program.h"
#include "storage/SaveDialog.h"
#include "textui/GraphPrompts.h"
#include "textui/TextLineHeight.h"
#include "textui/TextScreen.h"

#include <array>
#include <new>
#include <optional>
#include <vector>

namespace {

using ImageBuffer = std::vector<std::uint8_t>;

// A buffer for a screen image; nullopt when the memory is not there.
std::optional<ImageBuffer> NewImageBuffer(std::size_t size) {
    // Turning bad_alloc into nullopt lets the callers go on: RefuseSave clears the strip instead
    // of restoring it, WritePicture shows an error box and gives up.
    try {
        return ImageBuffer(size);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// Wipes the whole screen and leaves its text standing after the key; a box shown once the picture
// is captured disappears with WritePicture's redraw.
void ShowErrorBox(Program& p, const std::array<std::string_view, 3>& lines) {
    Graphics& g = p.Pc.Gfx;
    const int th = TextLineHeight(p);
    g.ClearScreen();
    for (int row = 0; row < 3; ++row) {
        g.DrawText(0, (10 + row) * th, lines[static_cast<std::size_t>(row)]);
    }
    WaitKey(p);
}

// Makes no copy: the span points into the text, which has to live as long as the span is used.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Centred lines from row 12 down, over the screen; the strip behind them comes back after a
// key, and the viewport is as it was.
void ShowNotice(Program& p, const std::array<std::string, 4>& lines) {
    Graphics& g = p.Pc.Gfx;
    const int th = TextLineHeight(p);
    const int maxX = g.MaxX();
    const ViewPort view = g.GetView();
    auto strip = NewImageBuffer(g.ImageBytes(0, 12 * th, maxX, 17 * th));
    if (strip) {
        g.CaptureImage(0, 12 * th, maxX, 17 * th, *strip);
    }
    ClearBox(p, 0, 12 * th, maxX, 16 * th);
    for (int row = 0; row < 4; ++row) {
        const auto& line = lines[static_cast<std::size_t>(row)];
        g.DrawText((maxX - g.TextWidthOf(line)) / 2, (12 + row) * th, line);
    }
    WaitKey(p);
    g.SetView(0, 12 * th, maxX, 17 * th, false);
    if (strip) {
        g.ShowImage(0, 0, *strip);
    } else {
        g.ClearView();
    }
    g.SetView(view.X1, view.Y1, view.X2, view.Y2, view.Clip);
}

void FailedWriteBox(Program& p, WriteOutcome outcome) {
    if (outcome == WriteOutcome::FolderMissing) {
        DriveErrorBox(p);
    } else {
        WriteErrorBox(p);
    }
}

} // namespace

std::array<std::string, 3> NamesFileNotice(const SaveRequest& request, WriteOutcome outcome) {
    // Words without accents: the stroked font has none.
    if (outcome == WriteOutcome::Refused) {
        return {"Disegno salvato come " + request.PictureFileName + ",",
                "ma nel file dei nomi " + request.NamesFileName,
                "non si ha il permesso di scrivere."};
    }
    return {"Disegno salvato come " + request.PictureFileName + ",",
            "ma il file dei nomi " + request.NamesFileName, "non si riesce ad aggiornarlo."};
}

bool RefusedByRule(int driver, int mode) {
    return IsEgaVgaDriver(driver) && (mode == 1 || mode == 2);
}

void SaveDrawing(Program& p, std::string_view tag) {
    Graphics& g = p.Pc.Gfx;
    const int th = TextLineHeight(p);
    // Ends two pixels left of the drawing area, so that clearing the band does not touch the
    // drawing.
    const int textRight = p.Frame.AreaLeft - 2;
    SaveRequest request;
    request.Tag = tag.substr(0, 2);

    // The band begins at 9 th; its usual 6 lines end at 15 th, a seventh at 16 th.
    const int bandBottom = (9 + p.CommandBandLines) * th;
    // This comes before WritePicture's capture, so the command list does not get into the saved
    // picture.
    g.SetView(0, 9 * th, textRight, bandBottom, false);
    g.ClearView();
    // The measuring and the capture use corners of the full screen, so the viewport has to be the
    // full screen again first.
    g.SetView(0, 0, g.MaxX(), g.MaxY(), false);
    request.ImageSize = g.ImageBytes(0, 0, g.MaxX(), g.MaxY());
    const bool deviceFailed = g.LastGraphError() != 0;
    if (deviceFailed || request.ImageSize == 0 || RefusedByRule(p.Config.Driver, p.Config.Mode)) {
        RefuseSave(p);
    } else {
        WritePicture(p, request);
    }

    g.SetView(0, 9 * th, textRight, bandBottom + th, false);
    g.ClearView();
    g.SetView(0, 0, g.MaxX(), g.MaxY(), false);
}

void RefuseSave(Program& p) {
    ShowNotice(p, {"La procedura di salvataggio su disco",
                   "non e` implementata per la risoluzione " +
                       p.Pc.Gfx.ModeName(p.Pc.Gfx.CurrentGraphMode()),
                   "Scegli l'emulazione CGA oppure McgaHi !", "PREMI UN TASTO"});
}

void WritePicture(Program& p, SaveRequest& request) {
    Graphics& g = p.Pc.Gfx;
    auto picture = NewImageBuffer(request.ImageSize);
    if (!picture) {
        WriteErrorBox(p);
        return;
    }
    g.CaptureImage(0, 0, g.MaxX(), g.MaxY(), *picture);
    AskDrive(p, request);
    AskPictureName(p, request);
    AskNamesFile(p, request);
    if (request.DefaultNameLost) {
        WriteErrorBox(p);
    } else if (const WriteOutcome outcome = p.Pc.Sys.Files().ReplaceFile(
                   request.Directory + request.PictureFileName, *picture);
               outcome != WriteOutcome::Written) {
        FailedWriteBox(p, outcome);
    } else {
        AppendToNamesFile(p, request);
    }
    g.ShowImage(0, 0, *picture);
}

void AppendToNamesFile(Program& p, const SaveRequest& request) {
    const std::string line = request.PictureFileName + "\r\n";
    // One call for the existing file and the new one alike, so that programs adding their
    // lines at once cannot lose one another's.
    const WriteOutcome outcome = p.Pc.Sys.Files().AppendToFile(
        request.Directory + request.NamesFileName, BytesOf(line), MissingFile::Create);
    if (outcome != WriteOutcome::Written) {
        // The picture is saved: that is no failed write.
        const auto notice = NamesFileNotice(request, outcome);
        ShowNotice(p, {notice[0], notice[1], notice[2], "PREMI UN TASTO"});
    }
}

void WriteErrorBox(Program& p) {
    ShowErrorBox(p, {"Errore nella scrittura del file.",
                     "Per favore, segnala le circostanze all'autore.",
                     "Premi un tasto per riprovare."});
}

void DriveErrorBox(Program& p) {
    ShowErrorBox(p, {"Errore nell'indicazione del drive", "e/o della directory.",
                     "Premi un tasto per riprovare."});
}
