#pragma once
// The few JSON pieces the page's answers are written from.

#include "catalogue/Text.h"
#include "profile/ProfileReport.h"

#include <string>

namespace fagmosaik::web::json {

inline std::string str(TextView text) {
    return jsonString(toUtf8(text));
}

inline std::string boolean(bool value) {
    return value ? "true" : "false";
}

// An array of texts: any range of Text or TextView.
template <class Texts>
std::string texts(const Texts& list) {
    std::string out = "[";
    bool first = true;
    for (const auto& text : list) {
        if (!first) out += ", ";
        out += str(text);
        first = false;
    }
    return out + "]";
}

}  // namespace fagmosaik::web::json
