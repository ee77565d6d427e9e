/*
 * Finds the next free default picture name with the help of a counter kept in a file.
 * NextDefaultName hands UpdateFile a callback that turns the file's present bytes into the new
 * ones, stepping past numbers whose picture exists. The name leaves the callback through a
 * captured variable and is given out only when the write-back is reported as Written.
 */
#include "storage/DefaultName.h"

#include "state/Program.h"
#include "storage/FileNames.h"

namespace {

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

std::optional<std::string> NextDefaultName(Program& p, std::string_view directory,
                                           std::string_view tag) {
    // Beyond this many pictures in a row, something other than saves is at work.
    constexpr int MOST_PASSED_OVER = 1000;
    const FileSystem& files = p.Pc.Sys.Files();
    std::optional<std::string> name;
    const auto next =
        [&](const std::vector<std::uint8_t>& contents) -> std::optional<std::vector<std::uint8_t>> {
        std::int32_t counter = CounterAfter(contents);
        for (int passed = 0; passed < MOST_PASSED_OVER; ++passed) {
            const std::string candidate = DefaultNameOf(counter);
            const std::string picture =
                PictureFileNameOf(candidate, tag, p.Config.Driver, p.Config.Mode);
            switch (files.FindFirst(std::string(directory) + picture, ATTRIBUTE_ARCHIVE)) {
            case FIND_FOUND:
                // The continue below belongs to the for loop, not to the switch, and tries the new
                // number.
                counter = NumberAfter(counter);
                continue;
            case FIND_READ_FAILED:
                // The name is still unset here, so the caller gets nullopt whatever UpdateFile
                // answers.
                return std::nullopt;
            default:
                // A missing folder is told when the picture is written.
                name = candidate;
                // The number given is stored, not the one after it, because CounterAfter adds 1 at
                // the next reading.
                const auto bytes = CounterBytes(counter);
                return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
            }
        }
        return std::nullopt;
    };
    if (files.UpdateFile(COUNTER_FILE, sizeof(std::int32_t), next) != WriteOutcome::Written) {
        return std::nullopt;
    }
    return name;
}
