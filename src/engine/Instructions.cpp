#include "detail/ChoiceSteps.h"
#include "detail/Names.h"

namespace fagmosaik {
namespace {

Text joinLines(std::initializer_list<TextView> lines) {
    Text text;
    bool first = true;
    for (TextView line : lines) {
        if (!first) text += LineBreak;
        text += line;
        first = false;
    }
    return text;
}

// "Heading: A -B " : each name followed by " -", the last character dropped.
Text languageList(TextView heading, SubjectSet languages) {
    Text list(heading);
    for (SubjectIndex s : languages.members()) list += nameOf(s) + U" -";
    list.pop_back();
    return list;
}

Text chooseLanguageText(SubjectSet offer) {
    const SubjectSet beginners = offer - SubjectSet{subject::FranskFortsaetter, subject::TyskFortsaetter};
    const SubjectSet continuations = offer - beginners;
    Text text = joinLines({U"Du skal vælge enten et fortsættersprog eller et begyndersprog.", U"",
                           U"Bemærk, at begyndersprog er på A-niveau, mens fortsættersprog er på B-niveau, men kan "
                           U"eventuelt hæves til A-niveau senere."});
    text += LineBreak;
    text += LineBreak;
    text += languageList(U"Skolens begyndersprog: ", beginners);
    text += LineBreak;
    text += languageList(U"Skolens fortsættersprog: ", continuations);
    return text;
}

}  // namespace

void ChoiceSteps::ShowInstruction(InstructionCode code) {
    using enum InstructionCode;
    std::vector<Text>& memo = window[Ctl::Memo].lines;
    memo.clear();
    switch (code) {
    case InstrChooseArea:
        memo.push_back(U"Vælg først område for din ønskede studieretning øverst til venstre.");
        break;
    case InstrChooseDirection:
        memo.push_back(U"Under det grønne felt øverst kan du nu vælge blandt skolens udbud af " +
                       Text(profile.AreaNames[state.SelectedArea]) + U" studieretninger.");
        break;
    case InstrChooseThirdSubject:
        memo.push_back(U"Du skal vælge det 3. studieretningsfag.");
        break;
    case InstrChooseArtSubject:
        memo.push_back(U"Du skal vælge et kunstnerisk fag på C-niveau.");
        break;
    case InstrChooseContinuationLanguage:
        memo.push_back(U"Du skal vælge et fortsættersprog.");
        break;
    case InstrChooseLanguage:
        memo.push_back(chooseLanguageText(profile.LanguageOffer));
        break;
    case InstrChooseFirstNatSci:
        memo.push_back(U"Du skal vælge det første af to naturvidenskabelige fag på C-niveau.");
        break;
    case InstrChooseNatSci:
        memo.push_back(U"Du skal vælge et naturvidenskabeligt fag på C-niveau.");
        break;
    case InstrUpgradeNatSci:
        memo.push_back(U"Du skal opgradere et naturvidenskabeligt fag til B-niveau.");
        break;
    case InstrElectiveFromC:
        memo.push_back(joinLines({U"Du skal vælge et fag på mindst C-niveau.", U"",
                                  U"Din valgmulighed kan altså bruges til:", U"Enten: At få et nyt fag på C-niveau",
                                  U"Eller: At hæve et fag til B-niveau", U"Eller: At hæve et fag til A-niveau", U"",
                                  U"Brug scrollbaren i valgboksens højre side for at se alle mulighederne."}));
        break;
    case InstrElectiveFromB:
        memo.push_back(
            joinLines({U"Du skal vælge et fag på mindst B-niveau.", U"", U"Din valgmulighed kan altså bruges til:",
                       U"Enten: At hæve et fag til B-niveau", U"Eller: At hæve et fag til A-niveau", U"",
                       U"Brug scrollbaren i valgboksens højre side for at se alle mulighederne."}));
        break;
    case InstrElectiveAtA:
        memo.push_back(U"Du skal vælge et fag på A-niveau.");
        break;
    case InstrReplaceB:
        memo.push_back(U"Hvilket fag på B-niveau vil du erstatte?");
        break;
    case InstrNoMoreChoices:
        memo.push_back(joinLines({U"Der er ikke flere valg tilbage i denne studieretnings sammensætning af fag.", U"",
                                  U"Prøv en anden studieretning eller vend tilbage til hjemmesiden."}));
        break;
    case InstrAnotherC:
        memo.push_back(U"Du skal vælge yderligere et fag på C-niveau.");
        break;
    }
}

}  // namespace fagmosaik
