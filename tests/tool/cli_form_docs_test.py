"""Every form of the form table is listed with an example: in convert
--help and in the manual's FORMS, each in a section of its own named by its
--from/--to name. An example's lines are parted by " / "; a trailing "..."
stands for the rest of a form that is no text."""

import os
import re
import unittest

from mazetool import run, table

MANUAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "man", "mazetool.1")
BOX = {"h": "─", "v": "│", "tl": "┌", "tr": "┐", "bl": "└", "br": "┘", "lt": "├", "td": "┬"}


def help_entries():
    """convert --help's entries for the forms: name -> example."""
    text = " ".join(run("convert", "--help").out.split())
    return dict(re.findall(r"(\w+), [^(;]*? \('(.*?)'\)", text))


def manual_blocks():
    """The manual's FORMS sections: title -> the lines of its .nf blocks,
    as they show on a UTF-8 terminal."""
    with open(MANUAL) as f:
        source = f.read()
    forms = source[source.index(".SH FORMS"):source.index(".SH EXIT STATUS")]
    sections = {}
    for part in forms.split("\n.SS ")[1:]:
        title, _, body = part.partition("\n")
        lines = []
        for block in re.findall(r"^\.nf\n(.*?)^\.fi", body, re.S | re.M):
            for line in block.splitlines():
                line = re.sub(r"\\\*\[box-(\w+)\]", lambda m: BOX[m.group(1)], line)
                lines.append(line.replace("\\-", "-").replace("\\&", "").strip())
        sections[title] = lines
    return sections


def shows(lines, example):
    """Whether the lines hold the example's lines one after another (each at
    the start of its line, so that examples may stand side by side)."""
    def words(text):  # --help wraps, so spaces are compared as one
        return " ".join(text.split())
    wanted = [words(part) for part in example.split(" / ")]
    wanted[-1] = wanted[-1].removesuffix(" ...")
    lines = [words(line) for line in lines]
    return any(all(lines[i + k].startswith(w) for k, w in enumerate(wanted))
               for i in range(len(lines) - len(wanted) + 1))


class EveryFormListed(unittest.TestCase):
    def test_convert_help_lists_every_form_with_an_example(self):
        entries = help_entries()
        for form, _ in table("forms"):
            with self.subTest(form=form):
                self.assertIn(form, entries)
                self.assertNotEqual(entries[form].strip(), "")

    def test_the_manual_shows_each_forms_example_in_its_section(self):
        entries = help_entries()
        sections = manual_blocks()
        for form, _ in table("forms"):
            with self.subTest(form=form):
                titled = [title for title in sections if title.endswith("(%s)" % form)]
                self.assertEqual(len(titled), 1, sorted(sections))
                self.assertTrue(shows(sections[titled[0]], entries[form]), (entries[form], sections[titled[0]]))


if __name__ == "__main__":
    unittest.main()
