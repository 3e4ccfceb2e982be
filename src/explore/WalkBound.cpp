#include "WalkBound.h"

namespace fagmosaik::explore {

bool WalkMeter::past(std::size_t states, std::size_t bytes) {
    m_use.states = states;
    m_use.bytes = bytes;
    if (states >= m_bound.states)
        m_use.stoppedAt = WalkLimit::States;
    else if (bytes >= m_bound.bytes)
        m_use.stoppedAt = WalkLimit::Memory;
    else if (states % 256 == 0 && use().seconds >= m_bound.seconds)
        m_use.stoppedAt = WalkLimit::Time;
    return m_use.stoppedAt != WalkLimit::None;
}

WalkUse WalkMeter::use() const {
    WalkUse use = m_use;
    use.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    return use;
}

namespace {

// "41,3": seconds to a tenth, with a decimal comma.
std::string secondsText(double seconds) {
    const auto tenths = static_cast<long long>(seconds * 10 + 0.5);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

std::string megabytes(std::size_t bytes) {
    return std::to_string((bytes + 500'000) / 1'000'000) + " MB";
}

}  // namespace

std::string stoppedText(const WalkUse& use, const WalkBound& bound) {
    const std::string limit = use.stoppedAt == WalkLimit::Time     ? secondsText(bound.seconds) + " s"
                              : use.stoppedAt == WalkLimit::Memory ? megabytes(bound.bytes)
                                                                   : std::to_string(bound.states) + " tilstande";
    return "efter " + std::to_string(use.states) + " tilstande, " + secondsText(use.seconds) + " s og " +
           megabytes(use.bytes) + ", ved grænsen på " + limit;
}

}  // namespace fagmosaik::explore
