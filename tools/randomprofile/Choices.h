#pragma once
// Where the profile generator takes its choices from: a seeded generator of its own,
// so that a seed gives the same profile with every compiler and standard library, or
// the bytes of a fuzzer's input, so that the fuzzer steers every choice.

#include <cstddef>
#include <cstdint>
#include <span>

namespace fagmosaik::randomprofile {

class Choices {
public:
    virtual ~Choices() = default;
    // A number in 0 .. n-1; n must be at least 1.
    virtual std::uint32_t below(std::uint32_t n) = 0;

    bool chance(std::uint32_t percent) { return below(100) < percent; }
    // A number in low .. high.
    int between(int low, int high) { return low + static_cast<int>(below(static_cast<std::uint32_t>(high - low + 1))); }
};

// splitmix64: small, fast and the same everywhere.
class SeededChoices final : public Choices {
public:
    explicit SeededChoices(std::uint64_t seed) : m_state(seed) {}
    std::uint32_t below(std::uint32_t n) override {
        m_state += 0x9E3779B97F4A7C15u;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        return static_cast<std::uint32_t>(z % n);
    }

private:
    std::uint64_t m_state;
};

// One byte a choice (two for a choice among more than 256); zeros once the bytes run out,
// so that every input gives a profile.
class ByteChoices final : public Choices {
public:
    explicit ByteChoices(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::uint32_t below(std::uint32_t n) override {
        std::uint32_t value = next();
        if (n > 256) value = value << 8 | next();
        return value % n;
    }

private:
    std::uint32_t next() { return m_at < m_bytes.size() ? m_bytes[m_at++] : 0; }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

}  // namespace fagmosaik::randomprofile
