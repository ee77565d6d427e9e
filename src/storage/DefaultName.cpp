#include "storage/DefaultName.h"

#include "state/Program.h"

std::int32_t CounterAfter(const std::optional<std::vector<std::uint8_t>>& contents) {
    if (!contents || contents->size() < 4) {
        return 0;
    }
    const auto& b = *contents;
    const std::uint32_t last =
        b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    // The counter wraps as a 32-bit number does, rather than overflowing.
    return static_cast<std::int32_t>(last + 1);
}

std::array<std::uint8_t, 4> CounterBytes(std::int32_t counter) {
    const auto bits = static_cast<std::uint32_t>(counter);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

std::string DefaultNameOf(std::int32_t counter) {
    return std::to_string(counter).substr(0, 8);
}

std::optional<std::string> NextDefaultName(Program& p) {
    const FileSystem& files = p.Pc.Sys.Files();
    std::optional<std::vector<std::uint8_t>> contents;
    switch (files.FindFirst(COUNTER_FILE, ATTRIBUTE_ARCHIVE)) {
    case FIND_FOUND:
        contents = files.ReadFile(COUNTER_FILE, sizeof(std::int32_t));
        if (!contents) {
            return std::nullopt;
        }
        break;
    case FIND_FILE_NOT_FOUND:
    case FIND_NO_MORE_FILES:
        break;
    default:
        return std::nullopt;
    }
    const std::int32_t counter = CounterAfter(contents);
    if (files.ReplaceFile(COUNTER_FILE, CounterBytes(counter)) != WriteOutcome::Written) {
        return std::nullopt;
    }
    return DefaultNameOf(counter);
}
