#pragma once
// Why a file is no TOML, in Danish. The TOML parser (toml++) describes a broken
// file in English, as "Error while parsing <where>: <reason>"; every description it
// gives is told here in the counsellor's words, with a hint how to mend it, and a
// description it has never given before still gets a Danish message.

#include "Diagnostic.h"

#include <string>
#include <string_view>

namespace fagmosaik {

inline constexpr std::string_view SaveAsUtf8Hint =
    "gem filen som UTF-8: vælg kodningen UTF-8 under \"Gem som\" i editoren; filen er nok gemt i en "
    "ældre kodning som Windows-1252, hvor æ, ø og å ikke skrives som i UTF-8";

struct TomlMessage {
    Problem problem;      // NotUtf8 when the bytes are no UTF-8, Syntax otherwise
    std::string message;  // UTF-8
    std::string hint;
};

// description: the parser's English description; found: the character at the place it
// reports, U'\n' at a line's end or the file's end.
TomlMessage tomlMessage(std::string_view description, char32_t found);

}  // namespace fagmosaik
