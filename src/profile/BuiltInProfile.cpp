// The built-in school profile. Another school's profile replaces this file.

#include "SchoolProfile.h"

#include "profile/BuildSchoolName.h"  // generated from the build settings

namespace fagmosaik {

namespace {

using namespace subject;

constexpr SchoolProfile builtInProfile{
    .scrambledName = TextView(generated::ScrambledName, generated::ScrambledNameLength),
    .AreaNames = {U"naturvidenskabelige", U"samfundsvidenskabelige", U"sproglige", U"kunstneriske"},
    .DirectionNames = {{
        {U"Biologi A - Kemi B - Matematik B", U"Biologi A - Idræt B - Matematik B", U"Matematik A - Fysik B - Kemi B",
         U"Matematik A - Fysik A - Kemi B", U"Matematik A - Kemi A - Fysik B"},
        {U"Engelsk A - Mediefag B - Samfundsfag B", U"Samfundsfag A - Kemi B - Matematik B",
         U"Engelsk A - Samfundsfag A - Matematik B", U"", U""},
        // Two blanks after the first dash, as the school wrote it; the parser trims them.
        {U"Engelsk A -  Spansk Begynder A - Billedkunst C", U"Tysk Fortsætter A - Engelsk A - Psykologi B", U"", U"",
         U""},
        {U"Engelsk A - Musik A - Retorik C", U"", U"", U"", U""},
    }},
    // The entry at (3, 1) has no direction and is never read.
    .DirectionArtSubject = {{
        {U"", U"", U"Musik", U"", U""},
        {U"Mediefag", U"", U"", U"", U""},
        {U"Musik", U"", U"", U"", U""},
        {U"Musik", U"Musik", U"", U"", U""},
    }},
    .ThirdSubjectOptions = {},
    .ThirdChoiceArtSubject = {{
        {U"", U"", U"Musik", U"", U""},
        {U"Mediefag", U"", U"", U"", U""},
        {U"Musik", U"", U"", U"", U""},
        {U"Musik", U"", U"", U"", U""},
    }},
    .DirectionNaturalSciences = {{
        {U"", U"Kemi", U"Bio", U"Geo", U"Bio"},
        {U"Bio - Geo", U"Geo", U"Geo - Kemi", U"", U""},
        {U"Bio - Geo", U"Bio - Geo", U"", U"", U""},
        {U"Bio - Geo", U"", U"", U"", U""},
    }},
    .ElectivesA = {Biologi, Engelsk, FranskBegynder, FranskFortsaetter, Fysik, Kemi, Matematik, Musik, Samfundsfag,
                   Spansk, TyskFortsaetter},
    .ElectivesB = {Billedkunst, Biologi, FranskFortsaetter, Fysik, Idraet, Kemi, Matematik, Musik, Naturgeografi,
                   Religion, Samfundsfag, TyskFortsaetter},
    .ElectivesC = {Astronomi, Billedkunst, Biologi, Datalogi, Design, Erhvervsoekonomi, Filosofi, Kemi, Latin, Mediefag,
                   Musik, Naturgeografi, Psykologi, Retorik},
    .ArtisticOffer = {Billedkunst, Musik},
    .LanguageOffer = {FranskBegynder, FranskFortsaetter, Spansk, TyskFortsaetter},
};

}  // namespace

const SchoolProfile& BuiltInProfile() {
    return builtInProfile;
}

}  // namespace fagmosaik
