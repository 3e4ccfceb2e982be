#pragma once
// Which rules a school profile follows: the 2005 reform, or today's gymnasium law
// (Lov om de gymnasiale uddannelser, in force for every pupil starting from August 2017).
// A profile that names none keeps the 2005 rules, so every older file means what it meant.

#include <cstdint>

namespace fagmosaik {

enum class RuleSet : std::uint8_t {
    Reform2005,
    Law2017,
};

}  // namespace fagmosaik
