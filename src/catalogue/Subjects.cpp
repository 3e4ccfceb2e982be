#include "Subjects.h"

namespace fagmosaik {

const std::array<TextView, SubjectCatalogueSize> SubjectNames = {
    U"Arabisk",
    U"Astronomi",
    U"Billedkunst",
    U"Biologi",
    U"Dansk",
    U"Datalogi",
    U"Design",
    U"Dramatik",
    U"Engelsk",
    U"Erhvervsfag",
    U"Erhvervsøkonomi",
    U"Film og tv",
    U"Filosofi",
    U"Fransk Begynder",
    U"Fransk Fortsætter",
    U"Fysik",
    U"Græsk",
    U"Historie",
    U"Idræt",
    U"Italiensk",
    U"Japansk",
    U"Kemi",
    U"Kinesisk",
    U"Kulturforståelse",
    U"Latin",
    U"Matematik",
    U"Mediefag",
    U"Multimedier",
    U"Musik",
    U"Naturgeografi",
    U"Oldtidskundskab",
    U"Organisation",
    U"PP-fag",
    U"Psykologi",
    U"Religion",
    U"Retorik",
    U"Russisk",
    U"Samfundsfag",
    U"Spansk",
    U"Teknikfag",
    U"Tyrkisk",
    U"Tysk Begynder",
    U"Tysk Fortsætter",
    U"Valg",
};

std::vector<SubjectIndex> SubjectSet::members() const {
    std::vector<SubjectIndex> list;
    for (SubjectIndex s = 0; s < ChoiceSubject; ++s)
        if (contains(s)) list.push_back(s);
    return list;
}

int SubjectCount(SubjectSet set) {
    int count = 0;
    for (SubjectIndex s = 0; s < ChoiceSubject; ++s)
        if (set.contains(s)) ++count;
    return count;
}

}  // namespace fagmosaik
