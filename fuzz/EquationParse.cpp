// ParseEquation on any bytes: it accepts or refuses without a crash or a hang; every accepted
// equation has finite coefficients, every refusal a column within the text or just past it.

#include "conic/EquationParser.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Characters as the parser counts them: every byte but UTF-8 continuation bytes.
int CharacterCount(std::string_view text) {
    int count = 0;
    for (char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

[[noreturn]] void Fault(std::string_view text, const char* what) {
    std::fprintf(stderr, "\"%.*s\": %s\n", static_cast<int>(text.size()), text.data(), what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ParseEquation(text);
    if (const auto* terms = std::get_if<ExactTerms>(&parsed)) {
        for (const Rational& term : *terms) {
            if (!std::isfinite(ToDouble(term))) {
                Fault(text, "a coefficient is not finite");
            }
        }
        return 0;
    }
    const int column = std::get<EquationRefusal>(parsed).Column;
    if (column < 1 || column > CharacterCount(text) + 1) {
        Fault(text, "the refusal's column is outside the text");
    }
    return 0;
}
