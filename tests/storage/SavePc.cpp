#include "SavePc.h"

#include "gfxconfig/GraphicsSetup.h"
#include "plot/DrawingScreen.h"
#include "plot/PlotFrame.h"
#include "support/Session.h"
#include "textui/TextLineHeight.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

MachineSettings Settings(int adapter, const fs::path& c, std::map<char, fs::path> drives,
                         std::shared_ptr<FileCalls> calls) {
    MachineSettings settings;
    settings.Adapter = adapter;
    settings.Drives = std::move(drives);
    settings.Drives['C'] = c;
    settings.Calls = std::move(calls);
    return settings;
}

} // namespace

std::uint8_t RecordingHost::ReadChar(const Display& display) {
    const auto screen = display.Gfx.Framebuffer();
    Screens.emplace_back(screen.begin(), screen.end());
    if (next_ == keys_.size()) {
        throw std::runtime_error("the program waits for a key the test did not type");
    }
    return static_cast<std::uint8_t>(keys_[next_++]);
}

SavePc::SavePc(int adapter, fs::path c, std::map<char, fs::path> moreDrives,
               std::shared_ptr<FileCalls> calls)
    : C(c.empty() ? Fresh.emplace() : std::move(c)),
      Pc(Host, Settings(adapter, C, std::move(moreDrives), std::move(calls))), P(Pc) {
    InstallGraphics(P);
    GraphicsStartUp(P);
}

void SavePc::StartDrawing(int driver, int mode) {
    if (driver != P.Config.Driver) {
        RestartDriver(P, driver);
    }
    SelectMode(P, mode);
    SetUpPlotFrame(P);
    Graphics& g = Pc.Gfx;
    const int colours = g.MaxColour() + 1;
    for (int y = 0; y < P.Frame.LastRow; y += 5) {
        for (int x = 0; x <= P.Frame.LastColumn; ++x) {
            g.PlotPixel(x, y, (x / 3 + y) % colours);
        }
    }
    const int th = TextLineHeight(P);
    g.SetView(0, 9 * th, P.Frame.AreaLeft - 2, 10 * th, true);
    g.ClearView();
    DrawCommandBar(P);
}

std::vector<std::uint8_t> SavePc::Screen() const {
    const auto screen = Pc.Gfx.Framebuffer();
    return {screen.begin(), screen.end()};
}

std::vector<std::uint8_t> SavePc::ScreenWithoutCommands() const {
    auto screen = Screen();
    const int th = TextLineHeight(P);
    const int width = Pc.Gfx.Width();
    for (int y = 9 * th; y <= 15 * th; ++y) {
        for (int x = 0; x <= P.Frame.AreaLeft - 2; ++x) {
            screen[static_cast<std::size_t>(y * width + x)] = 0;
        }
    }
    return screen;
}

std::vector<std::uint8_t> SavePc::TextsOnBlankScreen(const std::vector<Text>& texts) {
    Graphics& g = Pc.Gfx;
    g.SetView(0, 0, g.MaxX(), g.MaxY(), false);
    g.ClearScreen();
    for (const auto& text : texts) {
        g.DrawText(text.X, text.Y, text.Line);
    }
    return Screen();
}

std::vector<std::uint8_t> SavePc::NoticeBand(const std::vector<std::uint8_t>& screen) const {
    const int th = TextLineHeight(P);
    const auto from = screen.begin() + 12 * th * Pc.Gfx.Width();
    return std::vector(from, from + (4 * th + 1) * Pc.Gfx.Width());
}

std::vector<std::uint8_t> SavePc::NoticeBandOf(const std::vector<std::string>& lines) {
    Graphics& g = Pc.Gfx;
    const int th = TextLineHeight(P);
    std::vector<Text> notice;
    int row = 12;
    for (const std::string& line : lines) {
        notice.push_back({(g.MaxX() - g.TextWidthOf(line)) / 2, row++ * th, line});
    }
    return NoticeBand(TextsOnBlankScreen(notice));
}

std::map<std::string, std::string> FolderState(const fs::path& folder) {
    std::map<std::string, std::string> state;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        state[entry.path().lexically_relative(folder).string()] =
            entry.is_regular_file() ? FileText(entry.path()) : "<folder>";
    }
    return state;
}
