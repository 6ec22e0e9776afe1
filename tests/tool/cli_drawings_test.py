"""Drawings in any characters: the post, the wall across and the wall down
are the drawing's own ('*===*', '#---#', a single '#' for all, blocks of any
one character, Unicode box drawing), cells 1 to 16 wide; where the first row
cannot show the width, the rows tell it; a line after a whole drawing that
is no part of it ends the drawing with a note."""

import unittest

from mazetool import Scratch, run


def cell_text(mark, width):
    inside = [" "] * width
    if mark != " ":
        inside[(width - 1) // 2] = mark
    return "".join(inside)


def redraw(posts, post, across, down, width):
    """The 'o---o' drawing mazetool writes, drawn with other characters and
    cells `width` wide."""
    lines = []
    for number, line in enumerate(posts.splitlines()):
        cells = (len(line) - 1) // 4
        if number % 2 == 0:
            lines.append(post + "".join((across * width if line[4 * c + 1] == "-" else " " * width) + post
                                        for c in range(cells)))
        else:
            lines.append("".join((down if line[4 * c] == "|" else " ") + cell_text(line[4 * c + 2], width)
                                 for c in range(cells)) + (down if line[-1] == "|" else " "))
    return "\n".join(lines) + "\n"


def narrowed(box):
    """A box drawing with cells three wide made one wide: each post and the
    first character after it, each wall down and the mark after it."""
    lines = box.splitlines()
    return "\n".join("".join(ch for p, ch in enumerate(line) if p % 4 in ((0, 1) if n % 2 == 0 else (0, 2)))
                     for n, line in enumerate(lines)) + "\n"


class AnyCharacters(unittest.TestCase):
    def test_every_style_of_one_maze_gives_one_maze_file(self):
        original = run("gen", 9, 13, "--seed", 12, "--braid", 0.3, "--start", 9, 2, "--goal", 4, 6).out
        with Scratch() as scratch:
            path = scratch.write("m.maze", original)
            posts = run("convert", path, "--to", "posts").out
            box = run("convert", path, "--to", "box").out
            blocks = run("convert", path, "--to", "blocks").out
            styles = {
                "*===* and |": redraw(posts, "*", "=", "|", 3),
                "#---# and |, two wide": redraw(posts, "#", "-", "|", 2),
                "+--+ and #, four wide": redraw(posts, "+", "-", "#", 4),
                "a single '#', three wide": redraw(posts, "#", "#", "#", 3),
                "a single '*', sixteen wide": redraw(posts, "*", "*", "*", 16),
                "blocks of '@'": blocks.replace("#", "@"),
                "blocks of '%'": blocks.replace("#", "%"),
                "box, one wide": narrowed(box),
                "box, heavy lines": box.replace("─", "━").replace("│", "┃"),
            }
            for name, text in styles.items():
                with self.subTest(name), Scratch() as inner:
                    result = run("convert", inner.write("d.txt", text))
                    self.assertEqual((result.status, result.err, result.out), (0, "", original))

    def test_a_single_character_drawing_takes_one_wide_cells_where_its_rows_allow(self):
        # Nine characters across fit cells 1, 3 or 7 wide: a blocks drawing
        # of four open cells, unless the marks stand where only 3 fits.
        cases = [
            ("#########\n#       #\n#########\n", "1 4\n0010 1010 1010 1000\n1 1 1 2\n"),
            ("#########\n#S#  G  #\n#########\n", "1 4\n0000 0010 1010 1000\n1 1 1 3\n"),
            ("#########\n# S   G #\n#########\n", "1 2\n0010 1000\n1 1 1 2\n"),
        ]
        for text, maze in cases:
            with self.subTest(text=text.splitlines()[1]), Scratch() as scratch:
                result = run("convert", scratch.write("d.txt", text))
                self.assertEqual((result.status, result.out), (0, maze), result)

    def test_a_box_drawing_whose_first_post_joins_no_wall_starts_with_a_space(self):
        # The north-west cell is open to the north and the west.
        with Scratch() as scratch:
            original = run("convert", scratch.write("b.txt", "# ###\n S# #\n#####\n"), "--goal", 1, 2).out
            box = run("convert", scratch.write("m.maze", original), "--to", "box").out
            self.assertEqual(box, "    ┌───┐\n  S │ G │\n╶───┴───┘\n")
            for told in ([], ["--from", "box"]):
                result = run("convert", scratch.write("box.txt", box), *told)
                self.assertEqual((result.status, result.out), (0, original), told)

    def test_a_box_drawing_takes_three_wide_cells_where_its_rows_allow(self):
        # An open row of three cells: its posts are walls too; mazetool
        # writes such a box three characters a cell.
        with Scratch() as scratch:
            original = run("gen", 1, 3, "--start", 1, 1, "--goal", 1, 3).out
            box = run("convert", scratch.write("m.maze", original), "--to", "box").out
            self.assertEqual(box, "┌───────────┐\n│ S       G │\n└───────────┘\n")
            result = run("convert", scratch.write("b.txt", box))
            self.assertEqual((result.status, result.out), (0, original))


class DrawingEnds(unittest.TestCase):
    DRAWING = "*===*===*\n| S   G |\n*===*===*\n"

    def test_a_line_that_is_no_part_of_a_whole_drawing_ends_it_with_a_note(self):
        for after in ("Maze 7, drawn by hand\n", "\nnotes\n", "|      |\n", "x       \n"):
            with self.subTest(after=after), Scratch() as scratch:
                path = scratch.write("d.txt", self.DRAWING + after)
                result = run("convert", path)
                self.assertEqual((result.status, result.out), (0, "1 2\n0010 1000\n1 1 1 2\n"))
                self.assertEqual(result.err, "mazetool: %s:4:1: note: the drawing ends on line 3; line 4 and"
                                 " what follows are not part of it\n" % path)

    def test_inside_a_drawing_a_line_that_does_not_fit_is_an_error(self):
        cases = [
            # before a whole drawing: no row of cells yet
            ("*===*===*\nnotes\n*===*===*\n", "2:6: ragged row: 5 characters where the first row has 9"),
            # where a row of posts must follow
            (self.DRAWING + "| S   G |\nnotes\n", "5:6: ragged row: 5 characters where the first row has 9"),
            # a row of cells drawn short, with a row of posts after it
            (self.DRAWING + "| S  |\n*===*===*\n", "4:7: ragged row: 6 characters where the first row has 9"),
            # a row of cells of the right length that starts with its wall
            (self.DRAWING + "| x     |\n*===*===*\n", "4:3: expected 'S', 'G', '.' or a space inside a cell,"
             " found 'x'"),
        ]
        for text, message in cases:
            with self.subTest(message=message), Scratch() as scratch:
                path = scratch.write("d.txt", text)
                result = run("convert", path)
                self.assertEqual((result.status, result.err), (2, "mazetool: %s:%s\n" % (path, message)))


# Drawings in other characters that are no maze: the text and the message
# after FILE:LINE:COLUMN (all status 2).
BROKEN = [
    ("*===*\n| S |\n*=-=*\n", "3:3: expected '===' or three spaces between two posts, found '-'"),
    ("*===*\n| S #\n*===*\n", "2:5: expected a wall '|' or a space, found '#'"),
    ("*===*\n# S |\n*===*\n", "2:5: expected a wall '#' or a space, found '|'"),
    ("#####\n#S G#\n#####\n#   #\n", "4:1: the drawing ends with a row of cells: the last row must be posts"),
    ("#\n#\n#\n", "1:2: a row of posts needs at least one cell: '#---#' or '#   #'"),
    ("┌───┐\n│ x │\n└───┘\n", "2:3: expected 'S', 'G', '.' or a space inside a cell, found 'x'"),
    ("┌───┬───┐\n│ S │   │\n└───x───┘\n", "3:5: expected a box-drawing post or a space, found 'x'"),
    ("┌───┐\n│ S │\n└─x─┘\n", "3:3: expected '───' or three spaces between two posts, found 'x'"),
    ("┌─x─┐\n│ S │\n└───┘\n", "1:3: expected a box-drawing character or a space, found 'x'"),
    ("┌───┐\n│ S │ é\n└───┘\n", "2:6: ragged row: 7 characters where the first row has 5"),
    ("x---x\n| S |\nx---x\n", "1:1: expected a post such as 'o', '+', '#' or '┌', found 'x'"),
]


class Broken(unittest.TestCase):
    def test_each_is_refused_with_its_place(self):
        for text, message in BROKEN:
            with self.subTest(message=message), Scratch() as scratch:
                path = scratch.write("d.txt", text)
                result = run("convert", path, "--from", "posts")
                self.assertEqual((result.status, result.out, result.err), (2, "", "mazetool: %s:%s\n" % (path, message)))


if __name__ == "__main__":
    unittest.main()
