#!/usr/bin/env python3
"""Brings the translation files in line with the text table.

Reads resources/texts/TextTable.def and every resources/translations/oblenta_<lang>.ts
(or the languages named on the command line, creating missing files), and rewrites
each file with one message per table entry, in table order:

    <message id="App.kAbout">
        <source>English default</source>
        <translation>kept translation</translation>
    </message>

Translations of entries that are still in the table are kept; entries new to the
table get an empty translation marked unfinished; entries gone from the table are
dropped. A translation whose English default changed is marked unfinished.
Run by hand after editing the table:  tools/texts/sync_translations.py [es fr de]
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "resources", "texts", "TextTable.def")
FOLDER = os.path.join(ROOT, "resources", "translations")

ENTRY = re.compile(r'^OBLENTA_TEXT\((\w+),((?:\s*"(?:[^"\\]|\\.)*")+)\)', re.M)
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def unescape(s):
    return re.sub(r"\\(.)", lambda m: ESCAPES[m.group(1)], s)


def read_table():
    text = open(TABLE, encoding="utf-8").read()
    return [(m.group(1), "".join(unescape(x) for x in LITERAL.findall(m.group(2))))
            for m in ENTRY.finditer(text)]


def xml_text(s):
    return (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
             .replace('"', "&quot;").replace("'", "&apos;"))


def read_ts(path):
    found = {}
    if not os.path.exists(path):
        return found
    for msg in ET.parse(path).getroot().iter("message"):
        tr = msg.find("translation")
        src = msg.find("source")
        found[msg.get("id")] = (src.text or "" if src is not None else "",
                                tr.text or "" if tr is not None else "",
                                tr is not None and tr.get("type") == "unfinished")
    return found


def write_ts(path, lang, table, old):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           '<TS version="2.1" language="%s" sourcelanguage="en">' % lang, "<context>",
           "    <name></name>"]
    for name, english in table:
        key = "App." + name
        source, translation, unfinished = old.get(key, ("", "", True))
        if source != english:
            unfinished = True
        attr = ' type="unfinished"' if unfinished or not translation else ""
        out += ['    <message id="%s">' % key,
                "        <source>%s</source>" % xml_text(english),
                "        <translation%s>%s</translation>" % (attr, xml_text(translation)),
                "    </message>"]
    out += ["</context>", "</TS>", ""]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out))


def main(args):
    table = read_table()
    langs = args or sorted(re.match(r"oblenta_(\w+)\.ts$", f).group(1)
                           for f in os.listdir(FOLDER) if re.match(r"oblenta_\w+\.ts$", f))
    for lang in langs:
        path = os.path.join(FOLDER, "oblenta_%s.ts" % lang)
        write_ts(path, lang, table, read_ts(path))
        print("%s: %d entries" % (path, len(table)))


if __name__ == "__main__":
    main(sys.argv[1:])
