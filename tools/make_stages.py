#!/usr/bin/env python3
"""Writes data/stage1.ini .. data/stage10.ini: ten different complete solutions in the puzzle file layout.

Each solution is the pattern board (3 * (r % 3) + r // 3 + c) % 9 + 1 reshaped by moves that keep a solution a
solution: digit relabelling, row and column swaps inside a band or stack, band and stack swaps, transposition.
A fixed seed makes the output the same on every run.
"""
import os
import random
import sys


def pattern():
    return [[(3 * (r % 3) + r // 3 + c) % 9 + 1 for c in range(9)] for r in range(9)]


def shuffled_lines(rng):
    bands = rng.sample(range(3), 3)
    return [b * 3 + r for b in bands for r in rng.sample(range(3), 3)]


def make_solution(rng):
    base = pattern()
    digits = rng.sample(range(1, 10), 9)
    rows, cols = shuffled_lines(rng), shuffled_lines(rng)
    grid = [[digits[base[r][c] - 1] for c in cols] for r in rows]
    if rng.random() < 0.5:
        grid = [list(col) for col in zip(*grid)]
    return grid


def is_solution(grid):
    units = [grid[r] for r in range(9)]
    units += [[grid[r][c] for r in range(9)] for c in range(9)]
    units += [[grid[by * 3 + r][bx * 3 + c] for r in range(3) for c in range(3)] for by in range(3) for bx in range(3)]
    return all(sorted(u) == list(range(1, 10)) for u in units)


def puzzle_file(grid):
    """grid[y][x]; sections "bxby" in block-row order, keys "cxcy" in row order, as a save writes them."""
    lines = []
    for by in range(3):
        for bx in range(3):
            lines.append(f"[{bx}{by}]")
            for cy in range(3):
                for cx in range(3):
                    lines.append(f"{cx}{cy}={grid[by * 3 + cy][bx * 3 + cx]}")
    return "\n".join(lines) + "\n"


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    rng = random.Random(20261215)
    seen = []
    while len(seen) < 10:
        grid = make_solution(rng)
        assert is_solution(grid)
        if grid not in seen:
            seen.append(grid)
    for n, grid in enumerate(seen, start=1):
        with open(os.path.join(out_dir, f"stage{n}.ini"), "w", newline="\n") as f:
            f.write(puzzle_file(grid))


if __name__ == "__main__":
    main()
