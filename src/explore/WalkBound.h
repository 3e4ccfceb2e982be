#pragma once
// How far a walk of one direction goes before it stops, in states, seconds and bytes, so
// that a profile that grows past every real school's, or a fault of the program that keeps
// making new states, ends the walk with a message instead of hanging or running out of
// memory: in the build, in the checker and in the page's worker alike. No Qt here.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fagmosaik::explore {

struct WalkBound {
    std::size_t states = 2'000'000;
    double seconds = 60;
    // What the walk itself keeps (its states and their keys), well inside the 2 GB a page's
    // module can have.
    std::size_t bytes = 1'000'000'000;
};

enum class WalkLimit : std::uint8_t { None, States, Time, Memory };

// What a walk of one direction used, and the bound it stopped at.
struct WalkUse {
    std::size_t states = 0;
    double seconds = 0;
    std::size_t bytes = 0;
    WalkLimit stoppedAt = WalkLimit::None;
};

// Measures one walk against its bound; the clock is read every so many states, so that
// measuring costs the walk nothing.
class WalkMeter {
public:
    explicit WalkMeter(WalkBound bound) : m_bound(bound), m_start(std::chrono::steady_clock::now()) {}

    // Whether the walk, at `states` states keeping `bytes`, must stop; use() then says where.
    bool past(std::size_t states, std::size_t bytes);
    // The use at the last call of past, with the time up to now.
    WalkUse use() const;
    const WalkBound& bound() const { return m_bound; }

private:
    WalkBound m_bound;
    std::chrono::steady_clock::time_point m_start;
    WalkUse m_use;
};

// The figures of a walk stopped at its bound, in the counsellor's words: "efter 2000000
// tilstande, 41,3 s og 812 MB, ved grænsen på 2000000 tilstande".
std::string stoppedText(const WalkUse& use, const WalkBound& bound);

}  // namespace fagmosaik::explore
