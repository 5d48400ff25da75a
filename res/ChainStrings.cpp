// The sentences of the techniques beyond XY-Wing: each names the technique, the cells by row and column,
// and walks a chain link by link in words.
#include <algorithm>
#include <bit>

#include "res/Strings.h"

namespace {

// The techniques beyond XY-Wing, as the hint names them.
enum : int {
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

const char* const kStrike = "\nもう一度 H で赤い候補を消します。";

std::string Number(int n) {
    return std::to_string(n);
}

std::string CellName(int cell) {
    return Number(cell / 9 + 1) + "行" + Number(cell % 9 + 1) + "列";
}

std::string Digits(std::uint16_t bits) {
    std::string list;
    for (int d = 1; d <= 9; ++d)
        if (bits & (1u << (d - 1))) list += (list.empty() ? "" : "・") + Number(d);
    return list;
}

// "3行5列と3行8列", "3行5列・4行5列・6行5列"
std::string CellList(const std::vector<int>& cells, std::size_t from = 0,
                     std::size_t to = std::string::npos) {
    to = std::min(to, cells.size());
    std::string list;
    for (std::size_t i = from; i < to; ++i)
        list += (i == from ? "" : to - from == 2 ? "と" : "・") + CellName(cells[i]);
    return list;
}

// A group of one box and one line: "3行4・5列" or "4・6行2列".
std::string NodeCells(const SHintNode& node) {
    if (node.cells.size() == 1) return CellName(node.cells[0]);
    const bool bRow = node.cells[0] / 9 == node.cells[1] / 9;
    std::string list;
    for (int c : node.cells) list += (list.empty() ? "" : "・") + Number(bRow ? c % 9 + 1 : c / 9 + 1);
    return bRow ? Number(node.cells[0] / 9 + 1) + "行" + list + "列"
                : list + "行" + Number(node.cells[0] % 9 + 1) + "列";
}

// "3行5列に 4 が入り" / "3行5列には 4 が入らず"; at the end of a sentence "入ります" / "入りません".
std::string Phrase(const SHintNode& node, bool bTrue, bool bLast) {
    const std::string where = node.cells.size() > 1 ? NodeCells(node) + "のどこか" : NodeCells(node);
    std::string digit(" ");  // not " " + ...: GCC 12 at -O3 warns of an overlapping copy there
    digit.append(Number(node.nDigit)).append(" ");
    if (bTrue) return where + "に" + digit + (bLast ? "が入ります" : "が入り");
    return (node.cells.size() > 1 ? NodeCells(node) : where) + "には" + digit +
           (bLast ? "が入りません" : "が入らず");
}

// The links from `from` up to the next link that does not go on from the one before, as one sentence that
// starts from the first node being bFirstTrue; `from` moves past them.
std::string Walk(const std::vector<SHintLink>& links, std::size_t& from, bool bFirstTrue) {
    const SHintNode& first = links[from].from;
    std::string text = bFirstTrue ? NodeCells(first) + "が " + Number(first.nDigit) + " なら、"
                                  : NodeCells(first) + "に " + Number(first.nDigit) + " が入らないとすると、";
    std::size_t i = from;
    for (; i < links.size(); ++i) {
        if (i > from &&
            !(links[i].from.cells == links[i - 1].to.cells && links[i].from.nDigit == links[i - 1].to.nDigit))
            break;
        const bool bLast = i + 1 == links.size() || !(links[i + 1].from.cells == links[i].to.cells &&
                                                      links[i + 1].from.nDigit == links[i].to.nDigit);
        text += Phrase(links[i].to, links[i].bStrong, bLast) + (bLast ? "。" : "、");
    }
    from = i;
    return text;
}

// A chain from its first node being false to its last being true: one of the two ends is true.
std::string ChainWalk(const SHintWords& w) {
    if (w.links.empty()) return "";
    std::size_t from = 0;
    std::string text = Walk(w.links, from, false);
    const SHintNode& first = w.links.front().from;
    const SHintNode& last = w.links.back().to;
    if (w.nCell >= 0)
        return text + "どちらにしても" + CellName(w.nCell) + "には " + Number(w.nDigit) +
               " が入ります。\nもう一度 H で " + Number(w.nDigit) + " を入れます。";
    return text + "つまり" + NodeCells(first) + "の " + Number(first.nDigit) + " と" + NodeCells(last) +
           "の " + Number(last.nDigit) + " の少なくとも一方は正しいので、両方から見える赤い候補は消せます。" +
           kStrike;
}

const char* LineName(int unit) {
    return unit < 9 ? "行" : unit < 18 ? "列" : "ブロック";
}

std::string UniquePrefix(const char* type, const SHintWords& w) {
    return std::string("【ユニークレクタングル（タイプ") + type + "）】この問題は解が一つです。" +
           CellList(w.cells, 0, 4) + "の4マスが " + Digits(w.wDigits) +
           " だけになると、2つの数字を入れ替えた解ができてしまいます。";
}

std::string ForcingText(const SHintWords& w) {
    std::string text = "【フォーシングチェーン】";
    const bool bUnit = !w.units.empty();
    const bool bContradiction = !bUnit && std::popcount(w.wDigits) == 1;
    const std::string digit = Number(w.nDigit);
    if (bContradiction) {
        std::size_t from = 0;
        while (from < w.links.size()) text += Walk(w.links, from, true);
        return text + "両立しないので、" + CellName(w.cells.empty() ? 0 : w.cells[0]) + "に " +
               Digits(w.wDigits) + " は入りません。" + kStrike;
    }
    if (bUnit)
        text += "この" + std::string(LineName(w.units[0])) + "で " + Digits(w.wDigits) + " が入りうるのは" +
                CellList(w.cells) + "です。";
    else
        text +=
            CellName(w.cells.empty() ? 0 : w.cells[0]) + "に入りうる数字は " + Digits(w.wDigits) + " です。";
    std::size_t from = 0;
    while (from < w.links.size()) text += Walk(w.links, from, true);
    if (w.nCell >= 0)
        return text + "どの場合も" + CellName(w.nCell) + "には " + digit + " が入ります。\nもう一度 H で " +
               digit + " を入れます。";
    return text + "どの場合も赤い候補は入りません。" + kStrike;
}

}  // namespace

std::string ChainStepText(const SHintWords& w) {
    const std::string digits = Digits(w.wDigits);
    const std::string gone = Digits(w.wEliminated);
    switch (w.nTechnique) {
        case kSkyscraper:
            return "【スカイスクレイパー】" + digits +
                   " が2マスにしか入らない平行な2本の線があり、その片端どうしが同じ" +
                   (w.units.empty() || w.units[0] < 9 ? "列" : "行") + "にあります。" + ChainWalk(w);
        case kTwoStringKite:
            return "【2ストリングカイト】" + digits +
                   " が2マスにしか入らない行と列があり、その片端どうしが同じブロックにあります。" +
                   ChainWalk(w);
        case kTurbotFish:
            return "【ターボットフィッシュ】" + digits +
                   " が2マスにしか入らない2つの場所が、互いに見えるマスでつながっています。" + ChainWalk(w);
        case kXChain:
            return "【Xチェーン】数字 " + digits + " だけでつないだ鎖です。" + ChainWalk(w);
        case kSimpleColouring: {
            const std::size_t split = static_cast<std::size_t>(w.nFirstPart);
            const bool bWrap = !w.eliminatedCells.empty() && std::find(w.cells.begin(), w.cells.end(),
                                                                       w.eliminatedCells[0]) != w.cells.end();
            const std::string end =
                bWrap ? "同じ色の2マスが互いに見えているので、その色のマスには " + digits + " が入りません。"
                      : "両方の色から見えるマスには " + digits + " が入りません。";
            return "【シンプルカラーリング】" + digits + " が2マスにしか入らない組を次々にたどると、マスが" +
                   CellList(w.cells, 0, split) + "と" + CellList(w.cells, split) +
                   "の2色に分かれます。片方の色のマスすべてに " + digits +
                   " が入り、もう片方には入りません。" + end + kStrike;
        }
        case kXYZWing:
            return "【XYZウィング】" + CellList(w.cells, 0, 1) + "には " + digits + " が、" +
                   CellList(w.cells, 1, 3) + "にはそのうち2つずつが入ります。どうなっても3マスのどれかに " +
                   gone + " が入るので、3マスすべてから見えるマスには " + gone + " が入りません。" + kStrike;
        case kWWing:
            return "【Wウィング】" + CellList(w.cells, 0, 2) + "にはどちらも " + digits +
                   " しか入りません。" + ChainWalk(w);
        case kRemotePair:
            return "【リモートペア】" + digits + " しか入らないマスが、互いに見えながら" + CellList(w.cells) +
                   "と続いています。1つおきに同じ数字になるので、両端には違う数字が入ります。両端から見えるマ"
                   "スには " +
                   digits + " が入りません。" + kStrike;
        case kXYChain:
            return "【XYチェーン】候補が2つだけのマスをつないだ鎖です。" + ChainWalk(w);
        case kUniqueRectangle1:
            return UniquePrefix("1", w) + "だから" + CellList(w.eliminatedCells) + "には " + gone +
                   " が入りません。" + kStrike;
        case kUniqueRectangle2:
            return UniquePrefix("2", w) + CellList(w.cells, 4, 6) + "のどちらかに " + gone +
                   " が入るので、両方から見えるマスには " + gone + " が入りません。" + kStrike;
        case kUniqueRectangle3:
            return UniquePrefix("3", w) + CellList(w.cells, 4, 6) +
                   "のどちらかにはほかの数字が入り、それがこの" +
                   std::string(w.units.empty() ? "行" : LineName(w.units[0])) + "の" + CellList(w.cells, 6) +
                   "と組になります。この" + (w.units.empty() ? "行" : LineName(w.units[0])) +
                   "のほかのマスには " + gone + " が入りません。" + kStrike;
        case kUniqueRectangle4:
            return UniquePrefix("4", w) + "この" +
                   std::string(w.units.empty() ? "行" : LineName(w.units[0])) + "で" +
                   CellList(w.cells, 4, 6) + "のどちらかには必ずもう一方の数字が入るので、どちらにも " +
                   gone + " は入りません。" + kStrike;
        case kBugPlusOne:
            return "【BUG+1】この問題は解が一つです。" + CellName(w.nCell) +
                   "のほかは、どのマスも候補が2つだけです。ここに " + Number(w.nDigit) +
                   " が入らないと、どの数字も行・列・ブロックに2か所ずつ残り、解が一つに決まりません。\nもう"
                   "一度 H で " +
                   Number(w.nDigit) + " を入れます。";
        case kAlsXz: {
            const std::size_t split = static_cast<std::size_t>(w.nFirstPart);
            return "【ALS-XZ】" + CellList(w.cells, 0, split) + "と" + CellList(w.cells, split) +
                   "は、それぞれマスの数より1つ多い数字の組です。" +
                   Digits(w.wDigits & static_cast<std::uint16_t>(~w.wEliminated)) +
                   " は両方の組に同時には入らないので、片方の組は残りの数字で埋まり、" + gone +
                   " はどちらかの組に入ります。両方の組の " + gone + " から見えるマスには " + gone +
                   " が入りません。" + kStrike;
        }
        case kAic:
            return "【AIC】強いつながりと弱いつながりを交互にたどる鎖です。" + ChainWalk(w);
        case kGroupedAic:
            return "【グループ化AIC】ブロックの中で1本の線に並ぶ候補をまとめて1つとして、強いつながりと弱いつ"
                   "ながりを交互にたどる鎖です。" +
                   ChainWalk(w);
        case kJellyfish: {
            const std::string base = w.units.empty() || w.units[0] < 9 ? "行" : "列";
            const std::string cover = base == "行" ? "列" : "行";
            std::string lines;
            for (std::size_t i = 0; i < w.units.size() && i < 4; ++i)
                lines += (i ? "・" : "") + Number(w.units[i] % 9 + 1);
            return "【ジェリーフィッシュ】4つの" + base + "（" + lines + base + "）で " + digits +
                   " が入るのは同じ4つの" + cover + "の黄色のマスだけです。その" + cover +
                   "のほかのマスには " + digits + " が入りません。" + kStrike;
        }
        case kForcingChain:
            return ForcingText(w);
        default:
            return "";
    }
}

std::string ShadedCellsText(const std::array<std::uint8_t, 81>& shades,
                            const std::array<std::uint16_t, 81>& struck) {
    static const struct {
        int nShade;
        const char* colour;
    } kColours[] = {{3, "緑のマス"}, {5, "橙色のマス"}, {2, "黄色のマス"}, {4, "赤いマス"}};
    std::string text;
    for (const auto& colour : kColours) {
        std::vector<int> cells;
        for (int i = 0; i < 81; ++i)
            if (shades[i] == colour.nShade) cells.push_back(i);
        if (!cells.empty()) text += std::string(colour.colour) + "：" + CellList(cells) + "。";
    }
    for (int i = 0; i < 81; ++i)
        if (struck[i] != 0) text += CellName(i) + "の赤い候補：" + Digits(struck[i]) + "。";
    return text;
}
