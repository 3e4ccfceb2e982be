#include "WindowTexts.h"

namespace fagmosaik {

// Index 0 and the placeholder 43 are never listed, whatever the offer holds.
std::vector<Text> electiveNames(SubjectSet offer) {
    std::vector<Text> names;
    for (SubjectIndex s = 1; s <= 42; ++s)
        if (offer.contains(s)) names.emplace_back(SubjectNames[s]);
    return names;
}

}  // namespace fagmosaik
