#!/usr/bin/env python3
"""Checks that an HTML file is well formed and self-contained, and prints its table rows.

Usage: html_check.py FILE.html
Every element must be closed in order (void elements excepted), no attribute may load
anything from outside the file (src/href other than data: or #), and no script may appear.
On success prints each table row as its cells' text joined by tabs and exits 0; on a fault
prints one line saying what and where, and exits 1.
"""
import sys
from html.parser import HTMLParser

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}


class Checker(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack, self.rows, self.row, self.cell, self.faults = [], [], None, None, []
        self.seen_doctype = False

    def fault(self, text):
        self.faults.append("line %d: %s" % (self.getpos()[0], text))

    def handle_decl(self, decl):
        self.seen_doctype = self.seen_doctype or decl.lower() == "doctype html"

    def handle_starttag(self, tag, attrs):
        if tag == "script":
            self.fault("a script")
        for name, value in attrs:
            if name in ("src", "href") and value and not value.startswith(("data:", "#")):
                self.fault("%s loads %s" % (name, value))
        if tag == "tr":
            self.row = []
        if tag in ("td", "th"):
            self.cell = ""
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.handle_endtag(tag)

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.stack or self.stack[-1] != tag:
            self.fault("</%s> closes %s" % (tag, "<%s>" % self.stack[-1] if self.stack else "nothing"))
            return
        self.stack.pop()
        if tag in ("td", "th") and self.row is not None:
            self.row.append(self.cell.strip())
            self.cell = None
        if tag == "tr":
            self.rows.append(self.row)
            self.row = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        text = f.read()
    checker = Checker()
    checker.feed(text)
    checker.close()
    if not checker.seen_doctype:
        checker.fault("no <!DOCTYPE html>")
    if checker.stack:
        checker.fault("unclosed: " + " ".join(checker.stack))
    if checker.faults:
        print(checker.faults[0])
        return 1
    for row in checker.rows:
        print("\t".join(row))
    return 0


if __name__ == "__main__":
    sys.exit(main())
