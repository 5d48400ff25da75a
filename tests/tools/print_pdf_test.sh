#!/bin/sh
# The PDF that the print dialog writes, as a PDF reader sees it: three A4 pages (six puzzles, two more, and the
# solutions), and each puzzle's caption as text. Exits 77 (skipped) without poppler-utils, which
# scripts/deps.sh --tests installs.
# Usage: print_pdf_test.sh PELUMO_SCREENSHOT
tool="$1"
for program in pdfinfo pdftotext; do
    command -v "$program" >/dev/null || { echo "SKIPPED: $program is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$tool" "$work" --pdf || { echo "no PDF written"; exit 1; }
pages=$(pdfinfo "$work/puzzles.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 3 ] || { echo "pages: $pages, not 3"; exit 1; }
pdfinfo "$work/puzzles.pdf" | grep -q '^Page size:.*(A4)' || { echo "not A4:"; pdfinfo "$work/puzzles.pdf"; exit 1; }
# In the order they are drawn, each caption a line of its own; the full-width spaces between its parts as
# plain ones.
pdftotext -raw "$work/puzzles.pdf" - | sed 's/　/ /g; s/  */ /g' >"$work/puzzles.txt"
for n in 1 2 3 4 5 6 7 8; do
    grep -q "^$n\. ステージ [0-9]* レベル: 普通 難易度: " "$work/puzzles.txt" ||
        { echo "no caption for puzzle $n:"; cat "$work/puzzles.txt"; exit 1; }
done
# Each caption twice, under the puzzle and under its solution, and whole: the grade named.
[ "$(grep -c 'レベル: 普通 難易度: \(超簡単\|簡単\|普通\|むず\|超むず\)$' "$work/puzzles.txt")" -eq 16 ] ||
    { echo "not every caption twice and whole:"; grep 'レベル' "$work/puzzles.txt"; exit 1; }
grep -q '答え' "$work/puzzles.txt" || { echo "no solutions page"; exit 1; }
echo ok
