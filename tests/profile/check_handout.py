#!/usr/bin/env python3
"""The handout for the information evening: fagmosaik-profile levels --format html.

Checks the page's structure for a school profile: the school's name and the
school year in each area's heading, a page for each area, each direction's fixed
subjects before its choices, a legend, and plan counts only with --antal.

Usage: check_handout.py TOOL PROFILE
"""
import csv
import datetime
import html.parser
import io
import re
import subprocess
import sys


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


def main():
    profile = sys.argv[2]
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    with open(profile, encoding="utf-8") as f:
        school = re.search(r'^skole = "(.*)"', f.read(), re.M).group(1)
    plans = run("plans", profile, "--format", "csv")
    directions = {}  # area -> its directions, in the tool's order
    for row in list(csv.reader(io.StringIO(plans.stdout)))[1:]:
        directions.setdefault(row[0], [])
        if row[1] not in directions[row[0]]:
            directions[row[0]].append(row[1])

    expect(len(directions) == 4 and all(directions.values()), f"plans names directions in every area: {directions}")

    handout = run("levels", profile, "--format", "html", "--aar", "2031")
    expect(handout.returncode == 0, f"levels --format html: exit {handout.returncode}: {handout.stderr}")
    page = handout.stdout
    expect(page.startswith("<!DOCTYPE html>") and page.rstrip().endswith("</html>"), "a whole HTML page")
    expect('lang="da"' in page, "the page is Danish")
    expect("<script" not in page and "http" not in page, "the page is self-contained")
    expect(re.search(r"@page\s*{[^}]*size:\s*A4", page), "the page is laid out for A4")
    expect(re.search(r"section\.area\s*{[^}]*break-after:\s*page", page), "each area's section ends its page")

    tree = Tree(page).root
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
        legends = list(area.all("footer", "legend"))
        expect(len(legends) == 1 and "Faste fag" in legends[0].content(), "each page has its legend")
        if legends and any(" + " in a.content() for a in articles):
            expect("+ betyder" in legends[0].content(), "the legend explains the + of subjects that come along")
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

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
