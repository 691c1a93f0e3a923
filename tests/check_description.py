#!/usr/bin/env python3
"""The installed texts that describe the program, read against what the
program is.

The facts come from the program's own constants (description_facts): its
names, the sizes of field it offers, its kinds of pick and the faces it sets
its text in. Each row of FACTS says which texts state a fact and how it is
read from them; every text that states it must state it as the program has
it. The paragraphs of the description must stay the paragraphs of
description.json in every text that carries them.

usage: check_description.py FACTS_JSON DESCRIPTION_JSON INSTALL_ROOT DEB
"""
import gzip
import json
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

facts_file, description_file, root, deb = sys.argv[1:5]
facts = json.load(open(facts_file, encoding="utf-8"))
description = json.load(open(description_file, encoding="utf-8"))
app_id = "jp.kumogiri.Hirameki"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def words(text):
    return " ".join(text.split())


# --- The texts, each read into what it says ---------------------------------

def read_man():
    with gzip.open(f"{root}/usr/share/man/man1/hirameki.1.gz", "rt", encoding="utf-8") as f:
        lines = f.read().splitlines()
    name_line = lines[lines.index(".SH NAME") + 1]
    body = lines[lines.index(".SH DESCRIPTION") + 1:]
    body = body[:next((i for i, l in enumerate(body) if l.startswith(".SH ")), len(body))]
    paragraphs, current = [], []
    for line in body + [".PP"]:
        if line in (".PP", ".LP", ".P"):
            if current:
                paragraphs.append(words(" ".join(current)))
            current = []
        else:
            current.append(re.sub(r"^\.B[IR]* ", "", line))
    return {"name line": name_line, "paragraphs": paragraphs}


def read_metainfo():
    tree = ET.parse(f"{root}/usr/share/metainfo/{app_id}.metainfo.xml").getroot()
    said = {}
    for element in tree.findall("name"):
        said["name " + element.get(XML_LANG, "C")] = element.text
    for element in tree.findall("description/p"):
        said.setdefault("paragraphs " + element.get(XML_LANG, "C"), []).append(words(element.text))
    return said


def read_desktop():
    said = {}
    with open(f"{root}/usr/share/applications/{app_id}.desktop", encoding="utf-8") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep:
                said[key] = value
    return said


def read_package():
    field = lambda name: subprocess.run(["dpkg-deb", "-f", deb, name], check=True, capture_output=True,
                                        text=True).stdout
    lines = field("Description").splitlines()[1:]  # after the synopsis
    paragraphs, current = [], []
    for line in lines + [" ."]:
        if line == " .":
            paragraphs.append(words(" ".join(current)))
            current = []
        else:
            current.append(line)
    depends = [[alt.split("(")[0].strip() for alt in group.split("|")]
               for group in field("Depends").split(",") if group.strip()]
    return {"paragraphs": paragraphs, "depends": depends}


man, metainfo, desktop, package = read_man(), read_metainfo(), read_desktop(), read_package()
english = {
    "the manual page": " ".join(man["paragraphs"]),
    "AppStream's description": " ".join(metainfo.get("paragraphs C", [])),
    "the package's description": " ".join(package["paragraphs"]),
}
japanese = {"AppStream's Japanese description": " ".join(metainfo.get("paragraphs ja", []))}


# --- How a fact is read from a text ------------------------------------------

def field_sizes(text, pattern):
    return sorted(set(re.findall(pattern, text))) or "none stated"


def kinds_missing(text, lang):
    return [kind[lang] for kind in facts["kinds"] if kind[lang] not in text] or "none"


def japanese_face_packages():
    # Each alternative of some dependency is a package that installs one of
    # the program's faces with Japanese in it, as fontconfig reads its files.
    def has_face(package_name):
        listed = subprocess.run(["dpkg", "-L", package_name], capture_output=True, text=True)
        if listed.returncode != 0:
            return False
        for path in listed.stdout.splitlines():
            if re.search(r"\.(ttf|ttc|otf|otc)$", path):
                scan = subprocess.run(["fc-scan", "--format", "%{family}\t%{lang}\n", path],
                                      capture_output=True, text=True).stdout
                for face in scan.splitlines():
                    families, _, langs = face.partition("\t")
                    if "ja" in langs.split("|") and set(families.split(",")) & set(facts["faces"]):
                        return True
        return False
    groups = [" | ".join(g) for g in package["depends"] if all(has_face(p) for p in g)]
    return f"a dependency on {groups[0]}" if groups else f"no such dependency among {package['depends']}"


def paragraphs_of(key):
    return [words(" ".join(p)) for p in description[key]]


fewest, most = facts["fewestRunners"], facts["mostRunners"]
# The facts, and where each is stated: (fact, text, as the text states it, as the program has it).
FACTS = [
    ("English name", "the desktop entry", desktop.get("Name"), facts["name"]),
    ("English name", "AppStream", metainfo.get("name C"), facts["name"]),
    ("Japanese name", "the desktop entry", desktop.get("Name[ja]"), facts["nameJa"]),
    ("Japanese name", "AppStream", metainfo.get("name ja"), facts["nameJa"]),
    ("Japanese name", "the manual page's name line", man["name line"].endswith(f"({facts['nameJa']})"), True),
    ("both names", "the manual page", f"{facts['name']} ({facts['nameJa']})" in english["the manual page"], True),
]
for text, said in english.items():
    FACTS.append(("field sizes", text, field_sizes(said, r"(\d+) to (\d+) runners"), [(str(fewest), str(most))]))
    FACTS.append(("kinds not named", text, kinds_missing(said, "en"), "none"))
for text, said in japanese.items():
    stated = field_sizes(said, r"(\d+)[〜~～](\d+)頭")
    if stated != "none stated":
        FACTS.append(("field sizes", text, stated, [(str(fewest), str(most))]))
    FACTS.append(("kinds not named", text, kinds_missing(said, "ja"), "none"))
FACTS += [
    ("paragraphs", "the manual page", [p for p in man["paragraphs"] if p in paragraphs_of("description")],
     paragraphs_of("description")),
    ("paragraphs", "AppStream", metainfo.get("paragraphs C"), paragraphs_of("description")),
    ("paragraphs", "AppStream in Japanese", metainfo.get("paragraphs ja"), paragraphs_of("descriptionJa")),
    ("paragraphs", "the package", package["paragraphs"], paragraphs_of("description")),
]
faces = japanese_face_packages()
FACTS.append(("a dependency on the program's Japanese faces", "the package",
              faces if faces.startswith("no ") else "a package of its faces", "a package of its faces"))

failed = 0
for fact, text, stated, expected in FACTS:
    if stated == expected:
        print(f"ok   {fact}: {text}")
    else:
        failed += 1
        print(f"FAIL {fact}: {text} says {stated!r}, the program {expected!r}")
print(f"     the package has {faces}")
print(f"{len(FACTS) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
