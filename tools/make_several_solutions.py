#!/usr/bin/env python3
"""Makes tests/data/several_solutions.txt: boards with two or more solutions, one per line ('.' for an empty
cell). A published puzzle with two solutions that sends a search down long dead ends, its rotations and
random symmetries of it (the same board to a person, another search order to a solver), the 17-given
puzzles of minimal17.txt with one given taken away (16 givens never leave one solution), and sparse boards."""
import random
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "tests" / "data"
SLOW = ".....6....59.....82....8....45........3........6..3.54...325..6.................."


def rotate(board):
    return "".join(board[(8 - x) * 9 + y] for y in range(9) for x in range(9))


def symmetry(board, rng):
    digits = list("123456789")
    rng.shuffle(digits)
    relabel = dict(zip("123456789", digits))

    def order():
        groups = [0, 1, 2]
        rng.shuffle(groups)
        out = []
        for g in groups:
            inner = [0, 1, 2]
            rng.shuffle(inner)
            out += [g * 3 + i for i in inner]
        return out

    rows, cols = order(), order()
    out = [relabel.get(board[rows[y] * 9 + cols[x]], ".") for y in range(9) for x in range(9)]
    if rng.random() < 0.5:
        out = [out[x * 9 + y] for y in range(9) for x in range(9)]
    return "".join(out)


def main():
    rng = random.Random(17)
    lines = ["# Boards with two or more solutions; made by tools/make_several_solutions.py."]
    board = SLOW
    for _ in range(4):
        lines.append(board)
        board = rotate(board)
    lines += [symmetry(SLOW, rng) for _ in range(40)]
    minimal = [l.strip().replace("0", ".") for l in (DATA / "minimal17.txt").read_text().splitlines()
               if l and not l.startswith("#")]
    for puzzle in minimal[::2]:
        givens = [c for c in range(81) if puzzle[c] != "."]
        c = rng.choice(givens)
        lines.append(puzzle[:c] + "." + puzzle[c + 1:])
    lines.append("." * 81)
    lines.append("5" + "." * 80)
    lines.append("123456789" + "." * 72)
    lines.append("." * 40 + "7" + "." * 40)
    (DATA / "several_solutions.txt").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
