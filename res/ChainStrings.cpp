// The sentences of the techniques beyond XY-Wing: each names the technique, the cells by row and column,
// and walks a chain link by link in words.
#include <algorithm>
#include <bit>

#include "res/Strings.h"
#include "res/Translate.h"

namespace {

// The techniques beyond XY-Wing, as the hint names them.
enum : int {
    // These constants carry the HintTechnique values as plain ints, so ChainStepText can use
    // w.nTechnique as its switch value and name them as case labels. A further technique needs
    // both a constant here and a case there; without the case its text comes out empty.
    kSkyscraper = static_cast<int>(HintTechnique::Skyscraper),
    kTwoStringKite = static_cast<int>(HintTechnique::TwoStringKite),
    kTurbotFish = static_cast<int>(HintTechnique::TurbotFish),
    kXChain = static_cast<int>(HintTechnique::XChain),
    kSimpleColouring = static_cast<int>(HintTechnique::SimpleColouring),
    kXYZWing = static_cast<int>(HintTechnique::XYZWing),
    kWWing = static_cast<int>(HintTechnique::WWing),
    kRemotePair = static_cast<int>(HintTechnique::RemotePair),
    kXYChain = static_cast<int>(HintTechnique::XYChain),
    kUniqueRectangle1 = static_cast<int>(HintTechnique::UniqueRectangle1),
    kUniqueRectangle2 = static_cast<int>(HintTechnique::UniqueRectangle2),
    kUniqueRectangle3 = static_cast<int>(HintTechnique::UniqueRectangle3),
    kUniqueRectangle4 = static_cast<int>(HintTechnique::UniqueRectangle4),
    kBugPlusOne = static_cast<int>(HintTechnique::BugPlusOne),
    kAlsXz = static_cast<int>(HintTechnique::AlsXz),
    kAic = static_cast<int>(HintTechnique::Aic),
    kGroupedAic = static_cast<int>(HintTechnique::GroupedAic),
    kJellyfish = static_cast<int>(HintTechnique::Jellyfish),
    kForcingChain = static_cast<int>(HintTechnique::ForcingChain),
};

// The leading line break lets this follow a finished sentence directly. It closes steps that
// remove candidates; steps that enter a digit end with a sentence of their own instead. ChainWalk
// and ForcingText already append it where it belongs, so a case that ends in one of them must not
// add it again.
std::string Strike() {
    return Tr("Strings", "\nもう一度 H で赤い候補を消します。");
}

std::string Number(int n) {
    return std::to_string(n);
}

// Cells are numbered 0..80 row by row, and the player counts from 1: cell 22 gives 22 / 9 + 1 = 3
// and 22 % 9 + 1 = 5, so "3行5列".
std::string CellName(int cell) {
    return Fill(Tr("Strings", "%1行%2列"), {Number(cell / 9 + 1), Number(cell % 9 + 1)});
}

// Bit d - 1 stands for digit d, so 0x0012 has bits 1 and 4 set and reads "2・5". An empty mask
// gives an empty string, and bits above the ninth are ignored.
std::string Digits(std::uint16_t bits) {
    std::string list;
    for (int d = 1; d <= 9; ++d)
        if (bits & (1u << (d - 1))) list += (list.empty() ? "" : Tr("Strings", "・")) + Number(d);
    return list;
}

// "3行5列と3行8列", "3行5列・4行5列・6行5列"
std::string CellList(const std::vector<int>& cells, std::size_t from = 0,
                     std::size_t to = std::string::npos) {
    // The clamp turns the default npos into the end of the list and keeps a short list from being
    // read past its end. It has to come before the loop, because the choice of separator tests to
    // - from, the size of the range actually written.
    to = std::min(to, cells.size());
    std::string list;
    // The separator follows the size of the range, not of the whole vector: entries 4 and 5 of a
    // longer list are still joined by と. When from is at or past to, the result is empty.
    for (std::size_t i = from; i < to; ++i)
        list += (i == from        ? ""
                 : to - from == 2 ? Tr("Strings", "と")
                                  : Tr("Strings", "・")) +
                CellName(cells[i]);
    return list;
}

// A group of one box and one line: "3行4・5列" or "4・6行2列".
std::string NodeCells(const SHintNode& node) {
    // A node needs at least one cell. From here on there are at least two, which the comparison of
    // cells[0] with cells[1] relies on.
    if (node.cells.size() == 1) return CellName(node.cells[0]);
    // The first two cells decide the direction for the whole group, so the cells must share one
    // row or one column. Cells 21 and 22 both divide to 2 and are a row group, "3行4・5列"; cells 28
    // and 46 divide to 3 and 5 and are taken as a column group, "4・6行2列".
    const bool bRow = node.cells[0] / 9 == node.cells[1] / 9;
    std::string list;
    for (int c : node.cells) {
        const std::string line = Number(bRow ? c % 9 + 1 : c / 9 + 1);
        list = list.empty() ? line : Fill(Tr("Strings", "%1・%2", "the lines of a group"), {list, line});
    }
    // Both directions use the same sentence as CellName; only the side that receives the joined
    // list changes.
    return bRow ? Fill(Tr("Strings", "%1行%2列"), {Number(node.cells[0] / 9 + 1), list})
                : Fill(Tr("Strings", "%1行%2列"), {list, Number(node.cells[0] % 9 + 1)});
}

// "3行5列に 4 が入り、" / "3行5列には 4 が入らず、"; at the end of a sentence "入ります。" / "入りません。".
std::string Phrase(const SHintNode& node, bool bTrue, bool bLast) {
    const std::string where = NodeCells(node);
    const std::string digit = Number(node.nDigit);
    // A group needs its own wording when true, because the digit is then in one of its cells
    // without saying which. When false, the digit is missing from all of them.
    const bool bGroup = node.cells.size() > 1;
    if (bTrue && bGroup)
        return Fill(
            bLast ? Tr("Strings", "%1のどこかに %2 が入ります。") : Tr("Strings", "%1のどこかに %2 が入り、"),
            {where, digit});
    if (bTrue)
        return Fill(bLast ? Tr("Strings", "%1に %2 が入ります。") : Tr("Strings", "%1に %2 が入り、"),
                    {where, digit});
    if (bGroup)
        return Fill(bLast ? Tr("Strings", "%1には %2 が入りません。", "a group of cells")
                          : Tr("Strings", "%1には %2 が入らず、", "a group of cells"),
                    {where, digit});
    return Fill(bLast ? Tr("Strings", "%1には %2 が入りません。") : Tr("Strings", "%1には %2 が入らず、"),
                {where, digit});
}

// The links from `from` up to the next link that does not go on from the one before, as one sentence that
// starts from the first node being bFirstTrue; `from` moves past them.
std::string Walk(const std::vector<SHintLink>& links, std::size_t& from, bool bFirstTrue) {
    // from must be a valid index on entry: ChainWalk returns early on an empty list, and
    // ForcingText checks it before each call.
    const SHintNode& first = links[from].from;
    std::string text =
        Fill(bFirstTrue ? Tr("Strings", "%1が %2 なら、") : Tr("Strings", "%1に %2 が入らないとすると、"),
             {NodeCells(first), Number(first.nDigit)});
    std::size_t i = from;
    for (; i < links.size(); ++i) {
        // A link goes on from the one before when it starts at the same cells, in the same order,
        // with the same digit. The test i > from skips the first link of the sentence: comparing
        // that one with its predecessor would read before the start at index 0, and at a later
        // index would stop at once and leave from where it was.
        if (i > from &&
            !(links[i].from.cells == links[i - 1].to.cells && links[i].from.nDigit == links[i - 1].to.nDigit))
            break;
        // This looks one link ahead with the same comparison that ends the loop, so the closing
        // form 入ります。 or 入りません。 falls on the last link walked. The two comparisons must be changed
        // together. The size check comes first because links[i + 1] does not exist for the last
        // link.
        const bool bLast = i + 1 == links.size() || !(links[i + 1].from.cells == links[i].to.cells &&
                                                      links[i + 1].from.nDigit == links[i].to.nDigit);
        // bStrong doubles as the truth of the node reached: a strong link makes its far end true,
        // a weak link makes it false. The sentence is therefore only a valid argument when the
        // links alternate to suit the starting assumption, strong first after a false node and
        // weak first after a true one.
        text += Phrase(links[i].to, links[i].bStrong, bLast);
    }
    // At least one link has been used by now, which is what lets the while loops in ForcingText
    // come to an end.
    from = i;
    return text;
}

// A chain from its first node being false to its last being true: one of the two ends is true.
std::string ChainWalk(const SHintWords& w) {
    // front() and back() below need at least one link. Without links the hint keeps just the
    // technique's introduction, with no closing sentence.
    if (w.links.empty()) return "";
    std::size_t from = 0;
    // Walk is called once and stops at the first gap, while the conclusion takes its second end
    // from the last link. The links must therefore form one unbroken chain for text and conclusion
    // to agree.
    std::string text = Walk(w.links, from, false);
    const SHintNode& first = w.links.front().from;
    const SHintNode& last = w.links.back().to;
    // A cell number of 0 or more means the chain proves a digit for that cell, so the text ends by
    // entering it. A negative nCell means candidates are struck instead: as one of the two ends is
    // true, a candidate that sees both cannot be.
    if (w.nCell >= 0)
        return text +
               Fill(Tr("Strings", "どちらにしても%1には %2 が入ります。\nもう一度 H で %2 を入れます。"),
                    {CellName(w.nCell), Number(w.nDigit)});
    return text +
           Fill(
               Tr("Strings",
                  "つまり%1の %2 と%3の %4 の少なくとも一方は正しいので、両方から見える赤い候補は消せます。"),
               {NodeCells(first), Number(first.nDigit), NodeCells(last), Number(last.nDigit)}) +
           Strike();
}

// Units 0..8 are rows, 9..17 columns and the rest blocks, so unit 12 is a column. Only the kind is
// named, as the sentences speak of "this" row or column. UnitName in Strings.cpp uses the same
// limits.
std::string LineName(int unit) {
    return unit < 9 ? Tr("Strings", "行") : unit < 18 ? Tr("Strings", "列") : Tr("Strings", "ブロック");
}

// The first four entries of w.cells must be the corners of the rectangle and w.wDigits its two
// digits. Types 2, 3 and 4 read their own cells from index 4 on; type 1 names the eliminated cells
// instead.
std::string UniquePrefix(const char* type, const SHintWords& w) {
    return Fill(Tr("Strings",
                   "【ユニークレクタングル（タイプ%1）】この問題は解が一つです。%2の4マスが %3 だけになる"
                   "と、2つの数字を入れ替えた解ができてしまいます。"),
                {type, CellList(w.cells, 0, 4), Digits(w.wDigits)});
}

std::string ForcingText(const SHintWords& w) {
    std::string text = Tr("Strings", "【フォーシングチェーン】");
    const bool bUnit = !w.units.empty();
    // There are three shapes of forcing chain. With a unit, the cases are the places of a digit in
    // it; without one, several digits are the candidates of a cell, and a single digit is an
    // assumption that leads to a contradiction. So 0x0010 without a unit refutes 5, while 0x0012
    // tries 2 and 5 in turn.
    const bool bContradiction = !bUnit && std::popcount(w.wDigits) == 1;
    const std::string digit = Number(w.nDigit);
    if (bContradiction) {
        // Each Walk tells one chain from the assumption that its first node is true, and the next
        // begins where the links break off. The conclusion then says that the results cannot hold
        // together.
        std::size_t from = 0;
        while (from < w.links.size()) text += Walk(w.links, from, true);
        return text +
               Fill(Tr("Strings", "両立しないので、%1に %2 は入りません。"),
                    {CellName(w.cells.empty() ? 0 : w.cells[0]), Digits(w.wDigits)}) +
               Strike();
    }
    if (bUnit)
        text += Fill(Tr("Strings", "この%1で %2 が入りうるのは%3です。"),
                     {LineName(w.units[0]), Digits(w.wDigits), CellList(w.cells)});
    else
        text += Fill(Tr("Strings", "%1に入りうる数字は %2 です。"),
                     {CellName(w.cells.empty() ? 0 : w.cells[0]), Digits(w.wDigits)});
    // Each case becomes a sentence of its own. This needs a break between them: a case that
    // started at the very node where the previous one ended would be read as its continuation.
    std::size_t from = 0;
    while (from < w.links.size()) text += Walk(w.links, from, true);
    // As in ChainWalk, nCell decides between entering a digit and striking candidates. The digit
    // entered is nDigit, which is separate from the wDigits the cases started from.
    if (w.nCell >= 0)
        return text + Fill(Tr("Strings", "どの場合も%1には %2 が入ります。\nもう一度 H で %2 を入れます。"),
                           {CellName(w.nCell), digit});
    return text + Tr("Strings", "どの場合も赤い候補は入りません。") + Strike();
}

}  // namespace

// Puts the technique's introduction in front of its argument. Cases with links leave the argument
// and the closing sentence to ChainWalk or ForcingText, the others explain the pattern from
// w.cells and close it themselves. A technique without a case gives an empty string.
std::string ChainStepText(const SHintWords& w) {
    const std::string digits = Digits(w.wDigits);
    const std::string gone = Digits(w.wEliminated);
    switch (w.nTechnique) {
        case kSkyscraper:
            // The text names the unit the two ends share, which runs across the two parallel
            // lines: if units[0] is a row, such as 2, the ends share a column. Without units it
            // also says column.
            return Fill(Tr("Strings",
                           "【スカイスクレイパー】%1 が2マスにしか入らない平行な2本の線があり、その片端どう"
                           "しが同じ%2にあります。"),
                        {digits,
                         w.units.empty() || w.units[0] < 9 ? Tr("Strings", "列") : Tr("Strings", "行")}) +
                   ChainWalk(w);
        case kTwoStringKite:
            return Fill(Tr("Strings",
                           "【2ストリングカイト】%1 が2マスにしか入らない行と列があり、その片端どうしが同じ"
                           "ブロックにあります。"),
                        {digits}) +
                   ChainWalk(w);
        case kTurbotFish:
            return Fill(Tr("Strings",
                           "【ターボットフィッシュ】%1 が2マスにしか入らない2つの場所が、互いに見えるマスで"
                           "つながっています。"),
                        {digits}) +
                   ChainWalk(w);
        case kXChain:
            return Fill(Tr("Strings", "【Xチェーン】数字 %1 だけでつないだ鎖です。"), {digits}) +
                   ChainWalk(w);
        case kSimpleColouring: {
            // w.cells holds both colours one after the other, and nFirstPart is the size of the
            // first: with 7 cells and nFirstPart 3, entries 0..2 have one colour and 3..6 the
            // other.
            const std::size_t split = static_cast<std::size_t>(w.nFirstPart);
            // If the first eliminated cell is itself coloured, a colour has clashed with itself
            // and is false as a whole; otherwise the eliminated cells see both colours. Only the
            // first one is looked at, so a step must not mix the two kinds.
            const bool bWrap = !w.eliminatedCells.empty() && std::find(w.cells.begin(), w.cells.end(),
                                                                       w.eliminatedCells[0]) != w.cells.end();
            const std::string end =
                bWrap
                    ? Tr("Strings", "同じ色の2マスが互いに見えているので、その色のマスには %1 が入りません。")
                    : Tr("Strings", "両方の色から見えるマスには %1 が入りません。");
            return Fill(Tr("Strings",
                           "【シンプルカラーリング】%1 が2マスにしか入らない組を次々にたどると、マスが%2と%3"
                           "の2色に分かれます。片方の色のマスすべてに %1 が入り、もう片方には入りません。"),
                        {digits, CellList(w.cells, 0, split), CellList(w.cells, split)}) +
                   Fill(end, {digits}) + Strike();
        }
        case kXYZWing:
            // Entry 0 is the cell with all three digits and entries 1 and 2 are the cells with two
            // of them, so the order of w.cells matters.
            return Fill(Tr("Strings",
                           "【XYZウィング】%1には %2 が、%3にはそのうち2つずつが入ります。どうなっても3マス"
                           "のどれかに %4 が入るので、3マスすべてから見えるマスには %4 が入りません。"),
                        {CellList(w.cells, 0, 1), digits, CellList(w.cells, 1, 3), gone}) +
                   Strike();
        case kWWing:
            return Fill(Tr("Strings", "【Wウィング】%1にはどちらも %2 しか入りません。"),
                        {CellList(w.cells, 0, 2), digits}) +
                   ChainWalk(w);
        case kRemotePair:
            // The cells are told in chain order, each seeing the next. The digits alternate along
            // them, so the ends differ only for an even count: four cells run a, b, a, b.
            return Fill(Tr("Strings",
                           "【リモートペア】%1 しか入らないマスが、互いに見えながら%2と続いています。1つお"
                           "きに同じ数字になるので、両端には違う数字が入ります。両端から見えるマスには %1 "
                           "が入りません。"),
                        {digits, CellList(w.cells)}) +
                   Strike();
        case kXYChain:
            return Tr("Strings", "【XYチェーン】候補が2つだけのマスをつないだ鎖です。") + ChainWalk(w);
        case kUniqueRectangle1:
            return UniquePrefix("1", w) +
                   Fill(Tr("Strings", "だから%1には %2 が入りません。"),
                        {CellList(w.eliminatedCells), gone}) +
                   Strike();
        case kUniqueRectangle2:
            return UniquePrefix("2", w) +
                   Fill(Tr("Strings",
                           "%1のどちらかに %2 が入るので、両方から見えるマスには %2 が入りません。"),
                        {CellList(w.cells, 4, 6), gone}) +
                   Strike();
        case kUniqueRectangle3:
            // After the four corners come the two corners with extra digits, at 4 and 5, and from
            // 6 on the cells that form the set with them. units[0] is the unit they share.
            return UniquePrefix("3", w) +
                   Fill(
                       Tr("Strings",
                          "%1のどちらかにはほかの数字が入り、それがこの%2の%3と組になります。この%2のほか"
                          "のマスには %4 が入りません。"),
                       {CellList(w.cells, 4, 6), w.units.empty() ? Tr("Strings", "行") : LineName(w.units[0]),
                        CellList(w.cells, 6), gone}) +
                   Strike();
        case kUniqueRectangle4:
            return UniquePrefix("4", w) +
                   Fill(Tr("Strings",
                           "この%1で%2のどちらかには必ずもう一方の数字が入るので、どちらにも %3 は入りませ"
                           "ん。"),
                        {w.units.empty() ? Tr("Strings", "行") : LineName(w.units[0]),
                         CellList(w.cells, 4, 6), gone}) +
                   Strike();
        case kBugPlusOne:
            // This case uses nCell without testing it, so the step must name a real cell. It
            // enters a digit, hence no Strike.
            return Fill(Tr("Strings",
                           "【BUG+1】この問題は解が一つです。%1のほかは、どのマスも候補が2つだけです。ここに "
                           "%2 が入らないと、どの数字も行・列・ブロックに2か所ずつ残り、解が一つに決まりませ"
                           "ん。\nもう一度 H で %2 を入れます。"),
                        {CellName(w.nCell), Number(w.nDigit)});
        case kAlsXz: {
            const std::size_t split = static_cast<std::size_t>(w.nFirstPart);
            // wDigits holds the digit the two sets share exclusively together with the eliminated
            // one, and the mask takes the latter out: 0x0012 without 0x0010 leaves 0x0002, so 2
            // links the sets and 5 is struck. The cast brings the complement, computed as int,
            // back to 16 bits.
            return Fill(Tr("Strings",
                           "【ALS-XZ】%1と%2は、それぞれマスの数より1つ多い数字の組です。%3 は両方の組に同"
                           "時には入らないので、片方の組は残りの数字で埋まり、%4 はどちらかの組に入ります。両"
                           "方の組の %4 から見えるマスには %4 が入りません。"),
                        {CellList(w.cells, 0, split), CellList(w.cells, split),
                         Digits(w.wDigits & static_cast<std::uint16_t>(~w.wEliminated)), gone}) +
                   Strike();
        }
        case kAic:
            return Tr("Strings", "【AIC】強いつながりと弱いつながりを交互にたどる鎖です。") + ChainWalk(w);
        case kGroupedAic:
            return Tr("Strings",
                      "【グループ化AIC】ブロックの中で1本の線に並ぶ候補をまとめて1つとして、強いつながり"
                      "と弱いつながりを交互にたどる鎖です。") +
                   ChainWalk(w);
        case kJellyfish: {
            // The first unit tells whether the four lines are rows or columns; the crossing lines
            // are then the other kind.
            const bool bRows = w.units.empty() || w.units[0] < 9;
            const std::string base =
                bRows ? Tr("Strings", "行", "lines of a fish") : Tr("Strings", "列", "lines of a fish");
            const std::string cover =
                bRows ? Tr("Strings", "列", "lines of a fish") : Tr("Strings", "行", "lines of a fish");
            std::string lines;
            // Only the first four units are named, each by its number within its kind: unit 12 is
            // column 12 % 9 + 1 = 4.
            for (std::size_t i = 0; i < w.units.size() && i < 4; ++i)
                lines += (i ? Tr("Strings", "・") : "") + Number(w.units[i] % 9 + 1);
            return Fill(Tr("Strings",
                           "【ジェリーフィッシュ】4つの%1（%2%1）で %3 が入るのは同じ4つの%4の黄色のマスだ"
                           "けです。その%4のほかのマスには %3 が入りません。"),
                        {base, lines, digits, cover}) +
                   Strike();
        }
        case kForcingChain:
            return ForcingText(w);
        default:
            return "";
    }
}

// Puts the colours of the board into words: first the cells of each shade, then the struck
// candidates cell by cell. A colour without cells is left out, and a board with neither gives an
// empty string.
std::string ShadedCellsText(const std::array<std::uint8_t, 81>& shades,
                            const std::array<std::uint16_t, 81>& struck) {
    // The order of the rows is the order in which the colours are told. The table is static and
    // built once, so it keeps just the marked source texts; calling Tr here would fix the language
    // of the first call.
    static const struct {
        int nShade;
        CText colour;
    } kColours[] = {{3, TR_NOOP("Strings", "緑のマス")},
                    {5, TR_NOOP("Strings", "橙色のマス")},
                    {2, TR_NOOP("Strings", "黄色のマス")},
                    {4, TR_NOOP("Strings", "赤いマス")}};
    std::string text;
    for (const auto& colour : kColours) {
        std::vector<int> cells;
        for (int i = 0; i < 81; ++i)
            if (shades[i] == colour.nShade) cells.push_back(i);
        if (!cells.empty()) text += Fill(Tr("Strings", "%1：%2。"), {Tr(colour.colour), CellList(cells)});
    }
    for (int i = 0; i < 81; ++i)
        if (struck[i] != 0)
            text += Fill(Tr("Strings", "%1の赤い候補：%2。"), {CellName(i), Digits(struck[i])});
    return text;
}
