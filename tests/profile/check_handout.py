#!/usr/bin/env python3
"""The handout for the information evening: fagmosaik-profile levels --format html.

Checks the page's structure for a school profile: the school's name and the
school year in each area's heading, a page for each area, each direction's fixed
subjects before its choices, a legend, and plan counts only with --antal. Then,
from the tables below for the shipped profiles: the choices that only some pupils
meet, what comes along with an option, and the school's requirements in the legend.
A profile under today's rules (regler = "2017") has a page for each area with
directions, more when they do not fit on one, and its school year from startaar.

Usage: check_handout.py TOOL PROFILE
"""
import csv
import datetime
import html.parser
import io
import os
import re
import subprocess
import sys
import tempfile
import tomllib

# Choices that not every pupil of the direction meets, and their mark: direction,
# the choice's name, the mark (None: every pupil meets it).
ForSome = "kun for nogle elever"
OnlyThreeLanguages = "kun hvis eleven vælger tre sprog"
Marks = {
    "nordskov": [
        ("Matematik A - Fysik A - Kemi B", "Sprog", None),
        # A beginner language comes in at A and fills the plan.
        ("Matematik A - Fysik A - Kemi B", "Valgfag", ForSome),
        ("Biologi A - Kemi B - Matematik B", "Valgfag", None),
    ],
    # The slot in 3.g is for pupils with a continuation language and for the language directions.
    "odense-katedralskole": [
        ("Matematik A - Fysik A - Kemi B", "Valgfag i 3.g", ForSome),
        ("Engelsk A - Spansk begynder A - Tysk fortsætter B", "Valgfag i 3.g", None),
    ],
    "vestkyst": [
        ("Biologi A - 3. fag B - Matematik B", "Tredje studieretningsfag", None),
        # Musik as the third subject is the direction's artistic subject.
        ("Biologi A - 3. fag B - Matematik B", "Kunstnerisk fag", ForSome),
        ("Engelsk A - Græsk B", "Valgfag", None),
        ("Engelsk A - Græsk B", "Tre sprog: et løftet fag byttes", OnlyThreeLanguages),
        ("Engelsk A - Græsk B", "Tre sprog: et C-fag mere", OnlyThreeLanguages),
    ],
}
# What comes along with an option, as a parent reads it: direction, the text in its card.
Brought = {
    "vestkyst": [
        ("Biologi A - 3. fag B - Matematik B", "Kemi (Naturgeografi C følger med)"),
        ("Biologi A - 3. fag B - Matematik B", "Musik (Kemi C og Naturgeografi C følger med)"),
        ("Engelsk A - Græsk B", "Biologi (Latin C følger med)"),
    ],
}
# The school's requirements added to the profile, and what each page's legend says of them.
Requirements = {
    "nordskov": [
        ('[krav]\nmindst_a_fag = 4\n[[krav.fag]]\nmindst = "Matematik B"\nmedmindre_fremmedsprog = 2\n',
         "Skolens krav: hver elevs færdige plan skal have mindst 4 fag på A-niveau. Den skal også have "
         "Matematik på mindst B-niveau, medmindre planen har mindst 2 fremmedsprog."),
    ],
}
# Under today's rules: the requirements added, what the legend says of those that hold for
# every area, and of the one for some areas, which only their pages state.
TodaysRequirements = {
    "odense-katedralskole": (
        '[krav]\nmindst_a_fag = 4\n[[krav.fag]]\nmindst = "Matematik B"\nmedmindre_fremmedsprog = 3\n'
        '[[krav.et_af]]\nfag = ["Fysik", "Biologi", "Kemi"]\nmindst = "B"\nomraader = ["samfundsvidenskabeligt"]\n',
        "Skolens krav: Mindst 4 fag på A-niveau. Matematik på mindst B-niveau, medmindre planen har mindst 3 "
        "fremmedsprog.",
        "Et af fagene Fysik, Biologi eller Kemi på mindst B-niveau (for samfundsvidenskabelige studieretninger).",
        "samfundsvidenskabeligt",
    ),
}
AreaKeys = ["naturvidenskabeligt", "samfundsvidenskabeligt", "sprogligt", "kunstnerisk"]
DefaultAreaNames = ["Naturvidenskab", "Samfundsvidenskab", "Sprog", "Kunst"]


def run(*args):
    return subprocess.run([sys.argv[1], *args], capture_output=True, text=True)


class Element:
    def __init__(self, tag, attrs):
        self.tag, self.attrs, self.children = tag, dict(attrs), []

    def classes(self):
        return self.attrs.get("class", "").split()

    def all(self, tag, cls=None):
        for child in self.children:
            if isinstance(child, Element):
                if child.tag == tag and (cls is None or cls in child.classes()):
                    yield child
                yield from child.all(tag, cls)

    def content(self):
        return "".join(child if isinstance(child, str) else child.content() for child in self.children)


class Tree(html.parser.HTMLParser):
    """The page as nested elements, each with its text and children in order."""

    Void = {"meta", "br", "link"}

    def __init__(self, page):
        super().__init__()
        self.root = Element("document", [])
        self.open = [self.root]
        self.feed(page)

    def handle_starttag(self, tag, attrs):
        element = Element(tag, attrs)
        self.open[-1].children.append(element)
        if tag not in self.Void:
            self.open.append(element)

    def handle_endtag(self, tag):
        if tag not in self.Void and self.open[-1].tag == tag:
            self.open.pop()

    def handle_data(self, data):
        self.open[-1].children.append(data)


def words(text):
    return " ".join(text.split())


def choices(article):
    """Each choice row of a direction's card: its name without the number, its mark."""
    for p in article.all("p", "choice"):
        label = words(next(p.all("b")).content())
        marks = [words(m.content()) for m in p.all("span", "only")]
        yield label.split(". ", 1)[1], marks[0].strip("()") if marks else None


def legends_of(page):
    return [words(footer.content()) for footer in Tree(page).root.all("footer", "legend")]


def capitalized(text):
    """An area's name as a page's heading writes it."""
    return text[:1].upper() + text[1:]


def directions_by_area(profile):
    """Each area's directions in the tool's order, from the plans as CSV."""
    directions = {}
    for row in list(csv.reader(io.StringIO(run("plans", profile, "--format", "csv").stdout)))[1:]:
        directions.setdefault(row[0], [])
        if row[1] not in directions[row[0]]:
            directions[row[0]].append(row[1])
    return directions


def check_document(page, expect):
    expect(page.startswith("<!DOCTYPE html>") and page.rstrip().endswith("</html>"), "a whole HTML page")
    expect('lang="da"' in page, "the page is Danish")
    expect("<script" not in page and "http" not in page, "the page is self-contained")
    expect(re.search(r"@page\s*{[^}]*size:\s*A4", page), "the page is laid out for A4")
    expect(re.search(r"section\.area\s*{[^}]*break-after:\s*page", page), "each area's section ends its page")


def requirements_for(settings, heading):
    """Whether a requirement of the profile holds for the area the page heads: one for some
    areas only ([[krav.et_af]] with omraader) stands on those areas' pages."""
    area = next((key for key, default in zip(AreaKeys, DefaultAreaNames)
                 if settings.get(key, {}).get("navn", default) == heading), None)
    krav = settings.get("krav", {})
    everywhere = "mindst_a_fag" in krav or bool(krav.get("fag"))
    return everywhere or any(area in r.get("omraader", AreaKeys) for r in krav.get("et_af", []))


def check_todays(profile, name, text, expect):
    """The handout under today's rules: every direction under its area's heading with the
    school's name and year, its subjects before the pupil's choices, the law in the legend."""
    settings = tomllib.loads(text)
    school = settings["skole"]
    directions = directions_by_area(profile)
    expect(directions and all(directions.values()), f"plans names the directions: {directions}")

    handout = run("levels", profile, "--format", "html", "--aar", "2031")
    expect(handout.returncode == 0, f"levels --format html: exit {handout.returncode}: {handout.stderr}")
    page = handout.stdout
    check_document(page, expect)
    shown = {}  # area -> its directions over its pages, in order
    cards = {}
    for area in Tree(page).root.all("section", "area"):
        header = next(area.all("header"))
        heading = words(next(header.all("h1")).content()).removesuffix(" (fortsat)")
        expect(school in header.content() and "Skoleåret 2031/32" in header.content(),
               f"the school's name and the year head the page: {words(header.content())!r}")
        for article in area.all("article", "direction"):
            title = words(next(article.all("h2")).content())
            shown.setdefault(heading, []).append(title)
            cards[title] = article
            rows = [p for p in article.all("p") if {"fixed", "choice"} & set(p.classes())]
            kinds = [p.classes()[0] for p in rows]
            expect(kinds[:1] == ["fixed"] and kinds[1:] == ["choice"] * (len(kinds) - 1) and len(kinds) > 1,
                   f"{title}: its subjects, then the choices: {kinds}")
            numbers = [p.content().split(".")[0] for p in rows[1:]]
            expect(numbers == [str(k + 1) for k in range(len(numbers))], f"{title}: the choices are numbered")
            expect(all(list(p.all("b", "lv")) for p in rows), f"{title}: every row gives its levels")
            for choice, mark in choices(article):
                expect(mark in (None, ForSome), f"{title}: {choice}: the mark {mark!r}")
        legend = words(next(area.all("footer", "legend")).content())
        expect("Faste fag" in legend and "gymnasieloven (2017)" in legend,
               f"{heading}: the legend explains the page and names the law: {legend!r}")
        expect(("Skolens krav:" in legend) == requirements_for(settings, heading),
               f"{heading}: the school's requirements")
    expected = {capitalized(area): [words(d) for d in names] for area, names in directions.items()}
    expect(shown == expected, f"every direction under its area, in order: {shown} != {expected}")

    for direction, choice, mark in Marks.get(name, []):
        found = dict(choices(cards[direction])) if direction in cards else {}
        expect(choice in found and found[choice] == mark,
               f"{direction}: {choice} is marked {mark!r}, not {found.get(choice, 'missing')!r}")
    # The legend names the law's year in parentheses; the counts stand in the cards.
    content = "".join(card.content() for card in cards.values())
    expect(not re.search(r"\(\d+\)|\d+ lovlige? plan", content), "no plan counts without --antal")
    counted = run("levels", profile, "--format", "html", "--aar", "2031", "--antal").stdout
    expect(re.search(r"\(\d+ lovlige? plan", counted) and re.search(r"\w \(\d+\)", counted),
           "--antal gives each direction's plans and each option's count")
    start = settings["startaar"]
    expect(f"Skoleåret {start}/{(start + 1) % 100:02d}" in run("levels", profile, "--format", "html").stdout,
           "the school year the profile's pupils start in by default")

    if name in TodaysRequirements:
        requirements, everywhere, some, area_key = TodaysRequirements[name]
        names = [settings.get(key, {}).get("navn", default) for key, default in zip(AreaKeys, DefaultAreaNames)]
        with tempfile.TemporaryDirectory() as directory:
            required = os.path.join(directory, f"{name}-krav.toml")
            with open(required, "w", encoding="utf-8") as f:
                f.write(text + "\n" + requirements)
            result = run("levels", required, "--format", "html", "--aar", "2031")
        expect(result.returncode == 0, f"the profile with requirements: {result.stderr}")
        for area in Tree(result.stdout).root.all("section", "area"):
            heading = words(next(area.all("h1")).content()).removesuffix(" (fortsat)")
            legend = words(next(area.all("footer", "legend")).content())
            expect(everywhere in legend, f"{heading}: states {everywhere!r}: {legend!r}")
            expect((some in legend) == (heading == capitalized(names[AreaKeys.index(area_key)])),
                   f"{heading}: states {some!r} only for its areas")


def main():
    profile = sys.argv[2]
    name = os.path.splitext(os.path.basename(profile))[0]
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    with open(profile, encoding="utf-8") as f:
        text = f.read()
    if tomllib.loads(text).get("regler") == "2017":
        check_todays(profile, name, text, expect)
        for failure in failures:
            print("FAIL:", failure)
        return 1 if failures else 0
    school = re.search(r'^skole = "(.*)"', text, re.M).group(1)
    has_requirements = "krav" in tomllib.loads(text)
    directions = directions_by_area(profile)  # area -> its directions, in the tool's order

    expect(len(directions) == 4 and all(directions.values()), f"plans names directions in every area: {directions}")

    handout = run("levels", profile, "--format", "html", "--aar", "2031")
    expect(handout.returncode == 0, f"levels --format html: exit {handout.returncode}: {handout.stderr}")
    page = handout.stdout
    check_document(page, expect)

    tree = Tree(page).root
    cards = {}  # direction -> its card
    areas = list(tree.all("section", "area"))
    expect(len(areas) == 4, f"a section for each of the four areas, not {len(areas)}")
    for area, names in zip(areas, directions.values()):
        headers = list(area.all("header"))
        heading = headers[0].content() if headers else ""
        expect(school in heading and "Skoleåret 2031/32" in heading,
               f"the school's name and the year head the area: {heading!r}")
        articles = list(area.all("article", "direction"))
        titles = [" ".join(next(a.all("h2")).content().split()) for a in articles]
        expect(titles == [" ".join(n.split()) for n in names], f"the area's directions in order: {titles}")
        for article, title in zip(articles, titles):
            rows = [p for p in article.all("p") if {"fixed", "choice"} & set(p.classes())]
            kinds = [p.classes()[0] for p in rows]
            expect(kinds[:1] == ["fixed"] and kinds[1:] == ["choice"] * (len(kinds) - 1) and len(kinds) > 1,
                   f"{title}: the fixed subjects, then the choices: {kinds}")
            numbers = [p.content().split(".")[0] for p in rows[1:]]
            expect(numbers == [str(k + 1) for k in range(len(numbers))], f"{title}: the choices are numbered")
            expect(all(list(p.all("b", "lv")) for p in rows), f"{title}: every row gives its levels")
            expect(not list(rows[0].all("span", "only")), f"{title}: the fixed subjects are every pupil's")
            marks = [mark for _, mark in choices(article)]
            expect(marks[:1] == [None], f"{title}: every pupil meets the first choice: {marks[:1]}")
            for choice, mark in choices(article):
                expect(mark in (None, ForSome) or (mark == OnlyThreeLanguages and choice.startswith("Tre sprog")),
                       f"{title}: {choice}: the mark {mark!r}")
            cards[title] = article
        legends = list(area.all("footer", "legend"))
        expect(len(legends) == 1 and "Faste fag" in legends[0].content(), "each page has its legend")
        legend = words(legends[0].content()) if legends else ""
        content = "".join(a.content() for a in articles)
        expect(" + " not in content, "what comes along is not written as a sum")
        for along in re.findall(r"\(([^()]*)følger med\)", content):
            expect(re.fullmatch(r"\w[\w ]* [ABC]((, | og )\w[\w ]* [ABC])* ", along),
                   f"what comes along names subjects with their levels: {along!r}")
        if "følger med)" in content:
            expect("(… følger med):" in legend, "the legend explains what comes along")
        if f"({ForSome})" in content:
            expect(f"({ForSome}):" in legend, "the legend explains the choices only some pupils meet")
        expect(("Skolens krav:" in legend) == has_requirements, "the school's requirements only when it has any")

    for direction, choice, mark in Marks.get(name, []):
        found = dict(choices(cards[direction])) if direction in cards else {}
        expect(choice in found and found[choice] == mark,
               f"{direction}: {choice} is marked {mark!r}, not {found.get(choice, 'missing')!r}")
    for direction, along in Brought.get(name, []):
        shown = words(cards[direction].content()) if direction in cards else ""
        expect(along in shown, f"{direction}: shows {along!r}")
    expect(not re.search(r"\(\d+\)|\d+ færdige? plan", page), "no plan counts without --antal")

    counted = run("levels", profile, "--format", "html", "--aar", "2031", "--antal")
    expect(counted.returncode == 0, "levels --format html --antal")
    expect(re.search(r"\(\d+ færdige? plan", counted.stdout) and re.search(r"\w \(\d+\)", counted.stdout),
           "--antal gives each direction's plans and each option's count")
    expect("Tal i parentes" in counted.stdout, "--antal explains the counts in the legend")

    # Without --aar: the school year that begins next, in August.
    today = datetime.date.today()
    coming = today.year + (1 if today.month >= 8 else 0)
    default = run("levels", profile, "--format", "html")
    expect(f"Skoleåret {coming}/{(coming + 1) % 100:02d}" in default.stdout, "the coming school year by default")

    for wrong in (["--aar", "31"], ["--aar", "år"], ["--aar"]):
        result = run("levels", profile, "--format", "html", *wrong)
        expect(result.returncode == 2 and "--aar" in result.stderr, f"{wrong}: usage error")
    for only_html in (["--antal"], ["--aar", "2031"]):
        result = run("levels", profile, "--format", "text", *only_html)
        expect(result.returncode == 2, f"{only_html} belongs to the handout: usage error with text")

    for requirements, sentence in Requirements.get(name, []):
        with tempfile.TemporaryDirectory() as directory:
            required = os.path.join(directory, f"{name}-krav.toml")
            with open(required, "w", encoding="utf-8") as f:
                f.write(text + "\n" + requirements)
            result = run("levels", required, "--format", "html", "--aar", "2031")
        legends = legends_of(result.stdout)
        expect(result.returncode == 0 and len(legends) == 4 and all(sentence in legend for legend in legends),
               f"each page states the school's requirements: {sentence!r}: {result.stderr} {legends[:1]}")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
