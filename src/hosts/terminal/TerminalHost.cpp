#include "hosts/common/FrontEndEntry.h"
#include "hosts/common/ScriptFeed.h"
#include "hosts/terminal/ResumeWatch.h"
#include "hosts/terminal/SixelDetection.h"
#include "hosts/terminal/TerminalGuard.h"
#include "hosts/terminal/TerminalKeys.h"
#include "hosts/terminal/TerminalScreen.h"

#define NCURSES_NOMACROS
#include <array>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <deque>
#include <fcntl.h>
#include <iostream>
#include <langinfo.h>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int INPUT_FD = STDIN_FILENO;
constexpr int OUTPUT_FD = STDOUT_FILENO;
constexpr int RESIZE_CHECK_MS = 250;
constexpr std::uint32_t ESC = 27;
// How long ncurses waits for the rest of a key sequence after an Esc: short, so
// that a lone Esc is delivered at once, long enough for Alt+key and cursor keys.
constexpr int ESC_DELAY_MS = 25;
// How long the terminal has to answer the device-attributes query.
constexpr auto ATTRIBUTES_BUDGET = std::chrono::milliseconds(250);
// While the program works (and polls for keys) the screen is drawn at most this often.
constexpr auto FRAME = std::chrono::milliseconds(33);

struct KeySequence {
    const char* Sequence;
    int Key;
};
constexpr std::array<KeySequence, 12> CURSOR_KEYS_OTHER_FORM{{
    {"\x1b[A", KEY_UP},
    {"\x1b[B", KEY_DOWN},
    {"\x1b[C", KEY_RIGHT},
    {"\x1b[D", KEY_LEFT},
    {"\x1b[H", KEY_HOME},
    {"\x1b[F", KEY_END},
    {"\x1bOA", KEY_UP},
    {"\x1bOB", KEY_DOWN},
    {"\x1bOC", KEY_RIGHT},
    {"\x1bOD", KEY_LEFT},
    {"\x1bOH", KEY_HOME},
    {"\x1bOF", KEY_END},
}};

bool IsCharacter(const TerminalKey& key, std::uint32_t character) {
    return key.What == TerminalKey::Kind::Character && key.Value == character;
}

// Box drawing and the PC's symbols need a UTF-8 character set; only LC_CTYPE is
// touched, so that numbers keep the program's own format.
void UseUtf8Characters() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

termios NormalMode() {
    if (!isatty(INPUT_FD) || !isatty(OUTPUT_FD)) {
        throw HostStartFailed("the terminal front end needs a terminal on standard input and "
                              "output");
    }
    termios mode{};
    tcgetattr(OUTPUT_FD, &mode);
    return mode;
}

// What the program writes on stderr while curses owns the terminal (a failed print command,
// say) would land in the middle of the screen: it is held and written out once the terminal
// is itself again.
class HeldErrors {
public:
    HeldErrors() {
        if (!isatty(STDERR_FILENO)) {
            return;
        }
        // Neither the held file nor the terminal's own error output goes to a print command.
        std::FILE* held = std::tmpfile();
        const int saved = held && fcntl(fileno(held), F_SETFD, FD_CLOEXEC) == 0
                              ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)
                              : -1;
        if (saved < 0) {
            if (held) {
                std::fclose(held);
            }
            return;
        }
        std::fflush(stderr);
        dup2(fileno(held), STDERR_FILENO);
        held_ = held;
        saved_ = saved;
    }
    ~HeldErrors() {
        if (!held_) {
            return;
        }
        std::cerr.flush();
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        std::rewind(held_);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, held_)) > 0;) {
            WriteAll(STDERR_FILENO, std::string_view(buffer, n));
        }
        std::fclose(held_);
    }
    HeldErrors(const HeldErrors&) = delete;
    HeldErrors& operator=(const HeldErrors&) = delete;

private:
    std::FILE* held_ = nullptr;
    int saved_ = -1;
};

// The ncurses screen, from start to end.
class CursesSession {
public:
    CursesSession() {
        UseUtf8Characters();
        screen_ = newterm(nullptr, stdout, stdin);
        if (screen_ == nullptr) {
            const char* term = std::getenv("TERM");
            throw HostStartFailed(term == nullptr || *term == '\0'
                                      ? std::string("TERM is not set: the terminal type is unknown")
                                      : std::string("cannot use the terminal type \"") + term +
                                            "\"");
        }
        cbreak();
        noecho();
        nonl();
        intrflush(stdscr, FALSE);
        keypad(stdscr, TRUE);
        set_escdelay(ESC_DELAY_MS);
        // Terminals that ignore the keypad mode send the cursor keys' other form.
        for (const auto& [sequence, key] : CURSOR_KEYS_OTHER_FORM) {
            define_key(sequence, key);
        }
    }
    ~CursesSession() {
        endwin();
        delscreen(screen_);
    }
    CursesSession(const CursesSession&) = delete;
    CursesSession& operator=(const CursesSession&) = delete;

private:
    SCREEN* screen_ = nullptr;
};

std::string TerminalString(const char* capability) {
    const char* value = tigetstr(capability);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
        return {};
    }
    return WithoutPadding(value);
}

// What a crash leaves to put right: an unfinished sixel image (ended by ST),
// colours, the hidden cursor, keypad mode, the alternate screen.
std::string ResetSequence() {
    return "\x1b\\" + TerminalString("sgr0") + TerminalString("cnorm") + TerminalString("rmkx") +
           TerminalString("rmcup");
}

// Asks the terminal whether it draws sixel images. Keys typed meanwhile are handed
// back to ncurses' input in their order.
bool TerminalOffersSixel() {
    WriteAll(OUTPUT_FD, "\x1b[c");
    const Clock::time_point deadline = Clock::now() + ATTRIBUTES_BUDGET;
    std::string bytes;
    AttributesReply reply;
    while (!reply.Complete) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd input{INPUT_FD, POLLIN, 0};
        if (left.count() <= 0 || poll(&input, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char chunk[256];
        const ssize_t n = read(INPUT_FD, chunk, sizeof chunk);
        if (n <= 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
        reply = ParseAttributesReply(bytes);
    }
    for (auto byte = reply.Others.rbegin(); byte != reply.Others.rend(); ++byte) {
        ungetch(static_cast<unsigned char>(*byte));
    }
    return OffersSixel(reply);
}

PictureMode ChosenMode(const std::string& option) {
    const char* term = std::getenv("TERM");
    switch (
        ChoosePicture(option, InsideMultiplexer(std::getenv("TMUX"), std::getenv("STY"), term))) {
    case PictureChoice::Sixel:
        return PictureMode::Sixel;
    case PictureChoice::Symbols:
        return PictureMode::Symbols;
    case PictureChoice::AskTerminal:
        break;
    }
    return TerminalOffersSixel() ? PictureMode::Sixel : PictureMode::Symbols;
}

class TerminalHost final : public Host {
public:
    explicit TerminalHost(const HostOptions& options)
        : feed_(options.Script, options.DumpDir), normalMode_(NormalMode()),
          guard_(OUTPUT_FD, normalMode_, ResetSequence()),
          screen_(ChosenMode(options.TerminalGraphics), OUTPUT_FD) {}

    std::uint8_t ReadChar(const Display& display) override {
        if (auto key = feed_.NextForRead(display)) {
            return *key;
        }
        while (pending_.empty()) {
            Present(display);
            ReadKey(display, true);
        }
        const std::uint8_t character = pending_.front();
        pending_.pop_front();
        return character;
    }

    void ScreenDisturbed() override { disturbed_ = true; }

    bool KeyWaiting(const Display& display) override {
        if (Clock::now() - lastPresent_ >= FRAME) {
            Present(display);
        }
        if (auto answer = feed_.PollForKey()) {
            return *answer;
        }
        if (pending_.empty()) {
            ReadKey(display, false);
        }
        return !pending_.empty();
    }

private:
    void Present(const Display& display) {
        if (disturbed_.exchange(false)) {
            screen_.RedrawAll();
        }
        screen_.Present(display);
        lastPresent_ = Clock::now();
    }

    // One key from the terminal into pending_, if there is one (or, blocking, when it comes).
    void ReadKey(const Display& display, bool blocking) {
        if (auto key = NextTerminalKey(display, blocking)) {
            Queue(*key, display);
        }
    }

    void Queue(const TerminalKey& key, const Display& display) {
        if (key.What == TerminalKey::Kind::Keypad) {
            if (const auto control = controlKeys_.find(static_cast<int>(key.Value));
                control != controlKeys_.end()) {
                Append({0, control->second});
                return;
            }
        }
        if (!IsCharacter(key, ESC)) {
            Append(PcCharacters(key, false));
            return;
        }
        // Esc: alone, the first half of Alt+key, or the start of a device-attributes
        // reply that came too late for the start-up query.
        std::optional<TerminalKey> next = NextTerminalKey(display, false);
        if (!next) {
            Append({static_cast<std::uint8_t>(ESC)});
            return;
        }
        if (IsCharacter(*next, '[')) {
            std::optional<TerminalKey> third = NextTerminalKey(display, false);
            if (third && IsCharacter(*third, '?')) {
                SkipAttributesReply(display);
                return;
            }
            Append(PcCharacters(*next, true));
            if (third) {
                Queue(*third, display);
            }
            return;
        }
        Append(PcCharacters(*next, true));
    }

    void SkipAttributesReply(const Display& display) {
        while (std::optional<TerminalKey> key = NextTerminalKey(display, false)) {
            const bool parameter = key->What == TerminalKey::Kind::Character &&
                                   ((key->Value >= '0' && key->Value <= '9') || key->Value == ';');
            if (!parameter) {
                return;
            }
        }
    }

    void Append(const std::vector<std::uint8_t>& characters) {
        pending_.insert(pending_.end(), characters.begin(), characters.end());
    }

    std::optional<TerminalKey> NextTerminalKey(const Display& display, bool blocking) {
        // A resize signalled just before curses starts to wait would go unseen until the next
        // key, so a blocking read looks at the terminal's size now and then.
        wtimeout(stdscr, blocking ? RESIZE_CHECK_MS : 0);
        for (;;) {
            if (guard_.HangUpSeen()) {
                throw HostClosed{};
            }
            if (resume_.Resumed()) {
                screen_.RedrawAll();
                Present(display);
            }
            wint_t value = 0;
            const int result = wget_wch(stdscr, &value);
            if (result == KEY_CODE_YES && value == KEY_RESIZE) {
                Present(display);
                continue;
            }
            if (result == OK) {
                return TerminalKey{TerminalKey::Kind::Character, static_cast<std::uint32_t>(value)};
            }
            if (result == KEY_CODE_YES) {
                return TerminalKey{TerminalKey::Kind::Keypad, static_cast<std::uint32_t>(value)};
            }
            if (TerminalGone()) {
                throw HostClosed{};
            }
            if (!blocking) {
                return std::nullopt;
            }
            if (FollowMissedResize() || disturbed_) {
                Present(display);
            }
        }
    }

    static bool FollowMissedResize() {
        winsize size{};
        if (ioctl(OUTPUT_FD, TIOCGWINSZ, &size) != 0 ||
            !is_term_resized(size.ws_row, size.ws_col)) {
            return false;
        }
        resize_term(size.ws_row, size.ws_col);
        return true;
    }

    static bool TerminalGone() {
        pollfd input{INPUT_FD, POLLIN, 0};
        return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    ScriptFeed feed_;
    termios normalMode_;
    HeldErrors heldErrors_; // written out after curses_ has ended
    CursesSession curses_;
    TerminalGuard guard_;
    ResumeWatch resume_;
    TerminalScreen screen_;
    std::map<int, std::uint8_t> controlKeys_ = ControlCursorKeys();
    std::deque<std::uint8_t> pending_;
    Clock::time_point lastPresent_{};
    std::atomic<bool> disturbed_ = false; // set by the thread that saw a print command end
};

} // namespace

const char TravesiFrontEndIdentity[] = "travesi-terminal " TRAVESI_VERSION;

// The front end on the terminal the program was started in: the text screen as 80x25 cells,
// graphics as sixel images or as braille and block symbols.
Host* TravesiMakeFrontEnd(const HostOptions& options) {
    return new TerminalHost(options);
}
