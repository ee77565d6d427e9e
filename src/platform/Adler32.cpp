#include "platform/Adler32.h"

#include <cstring>

namespace {

constexpr std::uint64_t MODULUS = 65521;

} // namespace

// A zero adds nothing to the sum and the sum itself to the sum of sums: n of them add n times
// the sum, taken at once when the run ends.
void Adler32::TakeZeros() {
    sumOfSums_ = (sumOfSums_ + zerosPending_ % MODULUS * sum_) % MODULUS;
    zerosPending_ = 0;
}

void Adler32::Add(const std::uint8_t* bytes, std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        if (word == 0) {
            zerosPending_ += 8;
            continue;
        }
        TakeZeros();
        // Eight bytes keep both sums far below 2^64 before they are reduced.
        for (std::size_t k = 0; k < 8; ++k) {
            sum_ += bytes[i + k];
            sumOfSums_ += sum_;
        }
        sum_ %= MODULUS;
        sumOfSums_ %= MODULUS;
    }
    TakeZeros();
    for (; i < count; ++i) {
        sum_ = (sum_ + bytes[i]) % MODULUS;
        sumOfSums_ = (sumOfSums_ + sum_) % MODULUS;
    }
}

std::uint32_t Adler32::Value() {
    TakeZeros();
    return static_cast<std::uint32_t>(sumOfSums_ << 16 | sum_);
}
