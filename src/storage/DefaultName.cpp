#include "storage/DefaultName.h"

#include "state/Program.h"
#include "storage/FileNames.h"

#include <algorithm>
#include <set>

namespace {

char UpperCaseOf(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The counter wraps as a 32-bit number does, rather than overflowing.
std::int32_t NumberAfter(std::int32_t number) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(number) + 1);
}

} // namespace

std::int32_t CounterAfter(const std::optional<std::vector<std::uint8_t>>& contents) {
    if (!contents || contents->size() < 4) {
        return 0;
    }
    const auto& b = *contents;
    // The bytes 5, 1, 0, 0 give 5 + 256 = 261 and so the result 262. The top byte is made unsigned
    // before its shift, since from 0x80 up it would reach an int's sign bit.
    const std::uint32_t last =
        b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return NumberAfter(static_cast<std::int32_t>(last));
}

// Lowest byte first, as CounterAfter reads them: 262 becomes 6, 1, 0, 0.
std::array<std::uint8_t, 4> CounterBytes(std::int32_t counter) {
    const auto bits = static_cast<std::uint32_t>(counter);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// The cut gives neighbouring long numbers one name: 123456780 to 123456789 are all "12345678".
std::string DefaultNameOf(std::int32_t counter) {
    return std::to_string(counter).substr(0, 8);
}

std::int32_t NextFreeNumber(std::int32_t counter, const std::vector<std::string>& names,
                            std::string_view prefix, std::string_view suffix) {
    const auto numberIn = [&](std::string_view name) -> std::optional<std::int32_t> {
        constexpr std::size_t MOST_DIGITS = 8;
        if (name.size() <= prefix.size() + suffix.size() ||
            !SameDosName(name.substr(0, prefix.size()), prefix) ||
            !SameDosName(name.substr(name.size() - suffix.size()), suffix)) {
            return std::nullopt;
        }
        const std::string_view digits =
            name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (digits.size() > MOST_DIGITS || !std::all_of(digits.begin(), digits.end(), [](char c) {
                return c >= '0' && c <= '9';
            })) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(std::stol(std::string(digits)));
    };
    std::set<std::string> taken;
    std::optional<std::int32_t> highest;
    for (const auto& name : names) {
        if (const auto number = numberIn(name)) {
            highest = std::max(highest.value_or(*number), *number);
            std::string upper = name;
            std::transform(upper.begin(), upper.end(), upper.begin(), UpperCaseOf);
            taken.insert(std::move(upper));
        }
    }
    std::int32_t number = highest && *highest >= counter ? NumberAfter(*highest) : counter;
    // Past eight digits a name is cut, and one name stands for several numbers.
    const auto takenName = [&](std::int32_t n) {
        std::string name = std::string(prefix) + DefaultNameOf(n) + std::string(suffix);
        std::transform(name.begin(), name.end(), name.begin(), UpperCaseOf);
        return taken.contains(name);
    };
    while (takenName(number)) {
        number = NumberAfter(number);
    }
    return number;
}

std::optional<std::string> NextDefaultName(Program& p, std::string_view directory,
                                           std::string_view tag) {
    const FileSystem& files = p.Pc.Sys.Files();
    // The picture's path split where its own name begins: what the drive answer puts before
    // the name stays in front of it.
    const std::string sample = PictureFileNameOf("0", tag, p.Config.Driver, p.Config.Mode);
    const std::string path = std::string(directory) + sample;
    const std::string name = ParseDosPath(path).Name;
    const std::string prefix = name.substr(0, name.size() - std::min(name.size(), sample.size()));
    const std::string suffix = sample.substr(1);
    // Listed once, before the counter is locked: a folder of many pictures keeps nobody
    // waiting. A missing folder is told when the picture is written.
    const auto names = files.NamesBeside(path);
    if (!names) {
        return std::nullopt;
    }
    std::int32_t given = 0;
    const auto next =
        [&](const std::vector<std::uint8_t>& contents) -> std::optional<std::vector<std::uint8_t>> {
        given = NextFreeNumber(CounterAfter(contents), *names, prefix, suffix);
        const auto bytes = CounterBytes(given);
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    if (files.UpdateFile(COUNTER_FILE, sizeof(std::int32_t), next) != WriteOutcome::Written) {
        return std::nullopt;
    }
    return DefaultNameOf(given);
}
