/*
 * Translates one error description from the TOML parser into a Danish message and a hint for the
 * counsellor. The description is cut into a scope, telling what was being parsed, and a reason;
 * the reason is matched against a table of patterns whose captured pieces are put into the Danish
 * sentence. The character found at the error can then replace the hint, as it often shows the real
 * mistake better than the parser's words. A description that no pattern knows still gives a
 * general message, so new wording in the parser costs detail but does not fail.
 */
#include "TomlMessage.h"

#include <vector>

namespace fagmosaik {

namespace {

// The trailing space belongs to the prefix, so that the scope's name begins right after it and can
// be compared whole.
constexpr std::string_view Prefix = "Error while parsing ";

// The general hint, kept when no reason matches or when the matching reason has no hint of its
// own.
constexpr std::string_view FormatHint = "ret stavemåden på stedet; formatet er beskrevet i docs/skoleprofil.md";
// Also given for faults in numbers: a text without quotes is read as some other value, so the
// missing quotes are often what needs mending.
constexpr std::string_view ValueHint = "en tekst skal stå i lige anførselstegn, fx navn = \"naturvidenskabelige\"";
// Covers both cases, since a text that merely begins like a date can end up in the parser's date
// rules.
constexpr std::string_view DateHint =
    "en dato skrives 2025-08-14 og et klokkeslæt 08:15:00; er det en tekst, skal den stå i anførselstegn";
// Escaped once more for C++: the counsellor sees one backslash in the parentheses and two after
// "skriv".
constexpr std::string_view EscapeHint =
    "en omvendt skråstreg (\\) i en tekst indleder en kode: skriv \\\\ for selve skråstregen";
constexpr std::string_view ControlHint = "slet tegnet; editoren viser det ofte ikke";

// Where in the file the parser was: its words, and ours. Every kind of value is "a value":
// a text written without quotes is read as a number or a date, and calling it that would mislead.
struct Scope {
    // Compared whole with what stands between the prefix and the first ": ", so "string" does not
    // also catch "literal string". tomlMessage tests some of these names again, so a change of
    // spelling here must be made there too.
    std::string_view english;
    // Added in parentheses at the end of the message; empty adds nothing, as for the root table,
    // where a place would tell the reader little.
    std::string_view danish;
};
constexpr Scope Scopes[] = {
    {"comment", "i en kommentar"},
    {"string", "i en tekst"},
    {"unicode scalar sequence", "i en \\u-kode i en tekst"},
    {"literal string", "i en tekst i enkelte anførselstegn"},
    {"boolean", "i en værdi"},
    {"floating-point", "i en værdi"},
    {"hexadecimal floating-point", "i en værdi"},
    {"binary integer", "i en værdi"},
    {"octal integer", "i en værdi"},
    {"decimal integer", "i en værdi"},
    {"hexadecimal integer", "i en værdi"},
    {"date", "i en værdi"},
    {"time", "i en værdi"},
    {"date-time", "i en værdi"},
    {"date-time offset", "i en værdi"},
    {"value", "i en værdi"},
    {"key", "i en nøgle"},
    {"table header", "i en overskrift i klammer"},
    {"key-value pair", "i en linje med nøgle = værdi"},
    {"root table", ""},
    {"array", "i en liste"},
    {"inline table", "i en tabel i krøllede klammer"},
};

// One reason the parser gives. english: its words, '%' for each piece it fills in;
// danish: "%1".."%9" for a piece as written, "@1".."@9" for a piece that is a character
// the parser saw (shown so that an invisible one can be told apart); hint: empty for
// the general one.
struct Reason {
    // Must cover the reason from start to end, not just a part of it. A '%' cannot be asked for
    // literally, as it is taken as a wildcard.
    std::string_view english;
    // Pieces are numbered by their order in english, from 1. They may be used in another order or
    // left out, as "%2" alone is where the first piece is only the parser's term for the kind of
    // thing.
    std::string_view danish;
    std::string_view hint;
    // A row marked NotUtf8 is told exactly as written, without filled-in pieces, lead or place, so
    // its danish text must hold no markers.
    Problem problem = Problem::Syntax;
};

// The first that matches is taken: the narrow reasons stand before the wide ones.
constexpr Reason Reasons[] = {
    // The file's bytes are checked before parsing (ProfileFile.cpp), which tells where the first
    // stray byte stands; these stay for a sequence the parser's decoder judges otherwise.
    {"Encountered invalid utf-8 sequence", "filen er ikke gemt som UTF-8: her står et tegn, der ikke er UTF-8",
     SaveAsUtf8Hint, Problem::NotUtf8},
    {"Encountered overlong utf-8 sequence", "filen er ikke gemt som UTF-8: her står et tegn, der ikke er UTF-8",
     SaveAsUtf8Hint, Problem::NotUtf8},
    {"Encountered EOF during incomplete utf-8 code point sequence",
     "filen er ikke gemt som UTF-8: den slutter midt i et tegn", SaveAsUtf8Hint, Problem::NotUtf8},

    {"encountered end-of-file", "filen slutter for tidligt", "mangler der et anførselstegn eller en klamme til sidst?"},
    {"expected '\\n' after '\\r', saw %", "et linjeskift er gemt forkert (\\r uden \\n efter)",
     "gem filen igen med almindelige linjeskift"},
    {"expected space or tab, saw '%'", "her skal stå et mellemrum, men der står @1", ""},
    {"control characters other than TAB (U+0009) are explicitly prohibited in comments",
     "her står et usynligt styretegn", ControlHint},
    {"unicode surrogates (U+D800 to U+DFFF) are explicitly prohibited in comments",
     "her står en tegnkode mellem U+D800 og U+DFFF, som ikke er et tegn", ""},
    {"line-ending backslashes must be the last non-whitespace character on the line",
     "efter en omvendt skråstreg (\\) sidst på linjen står mere", EscapeHint},
    {"escape sequence '%' is not supported in TOML 1.0.0 and earlier", "koden %1 findes ikke i TOML", EscapeHint},
    {"unknown escape sequence '%'", "ukendt kode %1 i teksten", EscapeHint},
    {"expected hex digit, saw '%'", "her skal stå et hexadecimalt ciffer (0-9 eller A-F), men der står @1",
     "en \\u-kode har fire cifre, fx \\u00E6 for æ"},
    {"unicode surrogates (U+D800 - U+DFFF) are explicitly prohibited",
     "en tegnkode mellem U+D800 og U+DFFF er ikke et tegn", ""},
    {"unescaped unicode surrogates (U+D800 to U+DFFF) are explicitly prohibited",
     "her står en tegnkode mellem U+D800 og U+DFFF, som ikke er et tegn", ""},
    {"values greater than U+10FFFF are invalid", "der findes ingen tegnkode over U+10FFFF", ""},
    {"unescaped control characters other than TAB (U+0009) are explicitly prohibited", "her står et usynligt styretegn",
     ControlHint},
    {"control characters other than TAB (U+0009) are explicitly prohibited", "her står et usynligt styretegn",
     ControlHint},
    {"unexpected control character", "her står et usynligt styretegn", ControlHint},

    {"expected value-terminator, saw '%'", "værdien fortsætter med @1, hvor den skulle slutte", ValueHint},
    {"expected 'nan', saw '%'", "@1 er hverken en tekst i anførselstegn, et tal eller true/false", ValueHint},
    {"expected 'inf', saw '%'", "@1 er hverken en tekst i anførselstegn, et tal eller true/false", ValueHint},
    {"expected 'true', saw '%'", "@1 er hverken en tekst i anførselstegn, et tal eller true/false", ValueHint},
    {"expected 'false', saw '%'", "@1 er hverken en tekst i anførselstegn, et tal eller true/false", ValueHint},
    {"could not determine value type", "værdien er hverken en tekst i anførselstegn, en liste, et tal eller true/false",
     ValueHint},
    {"expected value, saw '%'", "efter \"=\" mangler værdien; der står @1", ValueHint},
    {"values may not begin with underscores", "en værdi kan ikke begynde med \"_\"", ValueHint},
    {"underscores may only follow digits", "i et tal skal \"_\" stå mellem to cifre", ValueHint},
    {"underscores must be followed by digits", "i et tal skal \"_\" stå mellem to cifre", ValueHint},
    {"leading zeroes are prohibited", "et tal kan ikke begynde med 0", ValueHint},
    {"missing exponent", "tallet mangler sin eksponent efter \"e\"", ValueHint},
    {"numeric value too long to identify type - cannot exceed % characters",
     "værdien er for lang til et tal (højst %1 tegn)", ValueHint},
    {"exceeds length limit of % digits%", "tallet har mere end %1 cifre", ValueHint},
    {"fragment exceeeds maximum length of % characters", "tallet er for langt", ValueHint},
    {"'%' is not representable in 64 bits", "tallet %1 er for stort", ValueHint},
    {"'%' could not be interpreted as a value", "%1 kan ikke læses som et tal", ValueHint},
    {"an % error occurred while trying to interpret '%' as a value", "%2 kan ikke læses som et tal", ValueHint},
    {"hexadecimal floating-point values are not supported in TOML 1.0.0 and earlier",
     "et kommatal kan ikke skrives hexadecimalt", ValueHint},
    {"fractional component exceeds maximum precision of %", "sekunderne har mere end %1 decimaler", DateHint},
    {"expected month between 1 and 12 (inclusive), saw %", "måneden skal være 1 til 12, men er %1", DateHint},
    {"expected day between 1 and % (inclusive), saw %", "dagen skal være 1 til %1, men er %2", DateHint},
    // The parser says 59 where it allows 23.
    {"expected hour between %, saw %", "timen skal være 0 til 23, men er %2", DateHint},
    {"expected minute between 0 and 59 (inclusive), saw %", "minuttet skal være 0 til 59, men er %1", DateHint},
    {"expected second between 0 and 59 (inclusive), saw %", "sekundet skal være 0 til 59, men er %1", DateHint},
    {"expected 4-digit year, saw '%'", "året skal have fire cifre, men der står @1", DateHint},
    {"expected 2-digit %, saw '%'", "her skal stå to cifre, men der står @2", DateHint},
    {"expected space, 'T' or 't', saw '%'", "mellem dato og klokkeslæt skal stå et mellemrum eller T, men der står @1",
     DateHint},
    {"expected fractional digits, saw '%'", "efter punktummet skal stå cifre, men der står @1", ValueHint},
    {"expected % digit%, saw '%'", "her skal stå et ciffer, men der står @3", ValueHint},
    {"expected digit, saw '%'", "her skal stå et ciffer, men der står @1", ValueHint},

    {"expected value or closing ']', saw comma", "her står et komma, hvor der skulle stå et fag eller \"]\"",
     "fjern det overskydende komma"},
    {"expected comma or closing ']', saw '%'", "her står @1, hvor der skulle stå et komma eller \"]\"",
     "skriv fagene med komma imellem og \"]\" til sidst, fx [\"Biologi\", \"Kemi\"]"},
    {"expected key-value pair or closing '}', saw comma", "her står et komma for meget",
     "fjern det overskydende komma"},
    {"expected key-value pair, saw closing '}' (dangling comma)", "her står et komma for meget",
     "fjern det overskydende komma"},
    {"expected comma or closing '}', saw '%'", "her står @1, hvor der skulle stå et komma eller \"}\"", ""},
    {"expected key or closing '}', saw '%'", "her står @1, hvor der skulle stå en nøgle eller \"}\"", ""},
    {"expected keys, tables, whitespace or comments, saw '%'",
     "linjen begynder med @1; en linje begynder med en nøgle, en overskrift i klammer eller # for en kommentar", ""},
    {"expected a comment or whitespace, saw '%'", "her står @1, hvor linjen skulle slutte",
     "hver nøgle og hver overskrift står på sin egen linje; en kommentar bagefter begynder med #"},
    {"expected bare key starting character or string delimiter, saw '%'", "her skal stå en nøgle, men der står @1", ""},
    {"expected '=', saw '%'", "efter nøglen skal stå \"=\", men der står @1",
     "en nøgle skrives i ét ord uden mellemrum, fx kunstneriske_fag = [...]"},
    {"tables with blank bare keys are explicitly prohibited", "overskriften i klammer har intet navn",
     "skriv navnet mellem klammerne, fx [udbud]"},
    {"[[array-of-table]] brackets must be contiguous (i.e. [ [ this ] ] is prohibited)",
     "de dobbelte klammer skal stå uden mellemrum imellem", "skriv fx [[naturvidenskabeligt.plads]]"},
    {"cannot redefine existing table '%'", "overskriften [%1] står to gange",
     "skriv hver overskrift kun én gang; kun pladserne [[...plads]] gentages"},
    {"cannot redefine existing % '%' as %", "\"%2\" står allerede tidligere i filen, på en anden måde",
     "en overskrift står én gang i enkelte klammer, fx [udbud]; kun pladserne står i dobbelte, "
     "fx [[naturvidenskabeligt.plads]]"},
    {"cannot redefine existing % as dotted key-value pair", "nøglen står allerede tidligere i filen",
     "skriv hver nøgle kun én gang"},
    {"cannot redefine existing % '%'", "nøglen \"%2\" står to gange", "skriv hver nøgle kun én gang; slet den ene"},
    {"cannot insert '%' into existing inline table", "\"%1\" kan ikke føjes til en tabel i krøllede klammer", ""},
    {"multi-line strings are prohibited in %keys", "en nøgle kan ikke være en tekst over flere linjer", ""},
    {"exceeded maximum nested value depth of % (TOML_MAX_NESTED_VALUES)",
     "værdierne ligger mere end %1 lag inden i hinanden", "en skoleprofil har kun tekster og lister af tekster"},
    {"expected 'x' or 'X', saw '%'", "her skal stå x, men der står @1", ValueHint},
    {"expected '%', saw '%'", "her skal stå \"%1\", men der står @2", ""},
    {"vertical tabs '\\v' and form-feeds '\\f' are not legal line breaks in TOML",
     "her står et usynligt styretegn (lodret tabulator eller sideskift)", ControlHint},
};

// Whether text matches pattern, '%' standing for any piece; the pieces are appended to captures.
bool matches(std::string_view pattern, std::string_view text, std::vector<std::string_view>& captures) {
    // Matching goes from one wildcard to the next: the fixed text before it is compared, then the
    // rest is matched by recursion. Without a wildcard the two must be equal, which is what forces
    // the last piece to reach the end of the text.
    const auto wildcard = pattern.find('%');
    if (wildcard == std::string_view::npos) return pattern == text;
    // This also guards the substr below: a text shorter than the fixed part cannot be equal to it,
    // so wildcard is never past the end of text.
    if (text.substr(0, wildcard) != pattern.substr(0, wildcard)) return false;
    const std::string_view restPattern = pattern.substr(wildcard + 1);
    const std::string_view restText = text.substr(wildcard);
    // Tries the shortest piece first and lengthens it until the rest fits. "exceeds length limit
    // of % digits%" against "exceeds length limit of 63 digits" captures "63" and then an empty
    // piece. The length may equal restText.size(), so a wildcard can take everything that is left.
    for (std::size_t length = 0; length <= restText.size(); ++length) {
        captures.push_back(restText.substr(0, length));
        if (matches(restPattern, restText.substr(length), captures)) return true;
        // Takes back the piece of a failed try, so captures is unchanged when the function returns
        // false and holds the pieces in order when it returns true.
        captures.pop_back();
    }
    return false;
}

// A character the parser saw, as it wrote it (control characters as escapes), told so
// that the counsellor can find it.
std::string seen(std::string_view piece) {
    // The named escapes must be tested before the general backslash case further down, or a line
    // break would be told as an unknown control character. The test for empty also makes the later
    // front() valid.
    if (piece.empty() || piece == "\\n") return "et linjeskift";
    if (piece == "\\t") return "en tabulator";
    if (piece == "\\r") return "et usynligt tegn (\\r)";
    if (piece == "\"") return "et anførselstegn";
    // Other escapes are shown as the parser wrote them, since the character itself would not be
    // visible in the message.
    if (piece.front() == '\\') return "et usynligt styretegn (" + std::string(piece) + ")";
    return "\"" + std::string(piece) + "\"";
}

// Puts the captured pieces in place of the markers. "dagen skal være 1 til %1, men er %2" with the
// pieces "30" and "31" becomes "dagen skal være 1 til 30, men er 31".
std::string filledIn(std::string_view danish, const std::vector<std::string_view>& pieces) {
    std::string text;
    for (std::size_t i = 0; i < danish.size(); ++i) {
        const char c = danish[i];
        // A '%' or '@' without a digit from 1 to 9 after it is ordinary text and is copied.
        if ((c == '%' || c == '@') && i + 1 < danish.size() && danish[i + 1] >= '1' && danish[i + 1] <= '9') {
            // Markers count from 1 and pieces from 0, so "%1" takes pieces[0]. A number beyond the
            // captured pieces gives an empty piece instead of reading outside the vector.
            const auto n = static_cast<std::size_t>(danish[i + 1] - '1');
            const std::string_view piece = n < pieces.size() ? pieces[n] : std::string_view();
            text += c == '@' ? seen(piece) : std::string(piece);
            // Steps over the digit; the loop's own increment steps over the marker.
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

// Quotation marks that word processors put in place of the straight ones. TOML takes none of them
// as a delimiter, so a text begun with one is not read as a text.
bool isTypographicQuote(char32_t c) {
    return c == U'“' || c == U'”' || c == U'„' || c == U'‘' || c == U'’' || c == U'«' || c == U'»';
}

}  // namespace

// "Error while parsing key-value pair: expected '=', saw 'f'" gives the scope "key-value pair" and
// the piece "f", and the message ends: efter nøglen skal stå "=", men der står "f" (i en linje med
// nøgle = værdi). The wider row "expected '%', saw '%'" would match too, but stands later in the
// table. The result owns its strings, so description need not outlive the call.
TomlMessage tomlMessage(std::string_view description, char32_t found) {
    std::string_view reason = description;
    const Scope* scope = nullptr;
    // A description without the prefix is taken whole as the reason; scope stays null, and the
    // tests below allow for that.
    if (reason.starts_with(Prefix)) {
        reason.remove_prefix(Prefix.size());
        // The first ": " ends the scope, and later ones belong to the reason. Without any, substr
        // takes the whole rest as the scope's name and the reason is left as it is.
        const auto colon = reason.find(": ");
        for (const Scope& s : Scopes)
            if (reason.substr(0, colon) == s.english) scope = &s;
        if (colon != std::string_view::npos) reason.remove_prefix(colon + 2);
    }
    while (reason.starts_with(' ')) reason.remove_prefix(1);

    const bool inText = scope && (scope->english == "string" || scope->english == "literal string");
    // A text whose closing quote is missing runs into the line's end, which the parser calls a control character.
    const bool runsOut =
        reason.find("control characters") != std::string_view::npos || reason == "encountered end-of-file";
    // Must come before the table: its rows would call the line break an invisible control
    // character or the file too short, while the counsellor has to add a quotation mark. A real
    // control character inside the text has another found and goes on to the table.
    if (inText && runsOut && found == U'\n')
        return {Problem::Syntax, "filen er ikke gyldig TOML: teksten mangler sit slutanførselstegn",
                "afslut teksten med et anførselstegn på samme linje"};

    // What is told when nothing below knows more; the steps that follow add to the message and
    // replace the hint.
    TomlMessage told{Problem::Syntax, "filen er ikke gyldig TOML", std::string(FormatHint)};
    std::vector<std::string_view> pieces;
    for (const Reason& r : Reasons) {
        // Each row numbers its pieces from 1, so none may be left from the row before.
        pieces.clear();
        if (!matches(r.english, reason, pieces)) continue;
        // Returns at once, because the fault is how the file was saved: neither "ikke gyldig TOML"
        // nor a place in the syntax would help, and the hints on quotes and keys must not replace
        // the one on saving.
        if (r.problem == Problem::NotUtf8) return {r.problem, std::string(r.danish), std::string(r.hint)};
        told.message += ": " + filledIn(r.danish, pieces);
        // An empty hint leaves the general one standing.
        if (!r.hint.empty()) told.hint = r.hint;
        break;
    }
    // Added even when no reason matched, so an unknown fault in a list still gives "filen er ikke
    // gyldig TOML (i en liste)".
    if (scope && !scope->danish.empty()) told.message += " (" + std::string(scope->danish) + ")";

    // The scopes where a key or heading is being read. The root table is among them because a line
    // that begins with a letter outside ASCII is refused before the parser has begun on a key.
    const bool inKey = scope && (scope->english == "key" || scope->english == "table header" ||
                                 scope->english == "key-value pair" || scope->english == "root table");
    // Comes last so that it replaces the reason's hint, whatever the scope; the message itself is
    // kept. Quotes are tested before the rule for keys since they too lie above 0x80, and in a key
    // they would otherwise bring the advice on æ, ø and å.
    if (isTypographicQuote(found))
        told.hint = "brug lige anførselstegn (\") om en tekst, ikke typografiske som “ og ”";
    else if (inKey && found >= 0x80)
        told.hint = "nøglerne skrives uden æ, ø og å, som i docs/skoleprofil.md, fx kunstneriske_fag";
    return told;
}

}  // namespace fagmosaik
