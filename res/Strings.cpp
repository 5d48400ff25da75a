// The program's string table.
#include "res/Strings.h"

#include <bit>

#include "res/Translate.h"

// Turns message ids, file errors, grades, solution counts and hint data into the sentences the
// player reads. Tr supplies the text and Fill puts numbers and names into its %1, %2 places.
// FormatResourceString handles the ids that need values and hands the rest to this function, which
// returns an empty string for an id it does not know. HintText chooses by the kind of hint and
// sends a logical step to StepText, which words the simpler techniques itself and passes the
// others on to ChainStepText. Nothing is remembered between calls.
std::string LoadResourceString(unsigned id) {
    switch (id) {
        case IDS_ABOUTBOX:
            return Tr("Strings", "Pelumo のﾊﾞｰｼﾞｮﾝ情報(&A)...");
        case IDS_GAME_COMPLETED:
            return Tr("Strings", "完成です。おめでとうございます");
        case IDS_GAME_COMPLETED_HELPED:
            return Tr("Strings", "完成です。おめでとうございます\nヒントを使ったので、記録には残りません。");
        case IDS_REPEATED_DIGITS:
            return Tr("Strings", "数字が重なっています");
        case IDS_NO_SOLUTION:
            return Tr("Strings", "解はありません");
        case IDS_MANY_SOLUTIONS:
            return Tr("Strings", "解が複数あります");
        default:
            return {};
    }
}

// What the entries of numbers mean depends on the id. For a new record they are the level and the
// two times around the arrow: 3, 95, 120 gives "Level3 の記録更新しました( 95 ← 120 秒 )". For the two file
// messages the first entry is a FileError passed as an int.
std::string FormatResourceString(unsigned id, const std::vector<int>& numbers, const std::string& strPath) {
    // A missing entry counts as 0, so a short list cannot be read past its end.
    auto number = [&](std::size_t i) { return i < numbers.size() ? numbers[i] : 0; };
    if (id == IDS_NEW_RECORD) {
        return Fill(Tr("Strings", "Level%1 の記録更新しました( %2 ← %3 秒 )"),
                    {std::to_string(number(0)), std::to_string(number(1)), std::to_string(number(2))});
    }
    if (id == IDS_RECORD_NOT_SAVED) {
        const auto nError = static_cast<platform::FileError>(number(0));
        // The path is optional: with one, the path and the reason take a line each; without one,
        // the reason stands alone and no blank line is left.
        return Fill(Tr("Strings", "記録を保存できませんでした。\n%1\n終了するときにもう一度保存します。"),
                    {strPath.empty() ? FileErrorText(nError) : FileFailureText(strPath, nError)});
    }
    // Here strPath is not the file that failed but the one the record was put into instead. That
    // is why it gets a place of its own after the reason and does not go through FileFailureText.
    if (id == IDS_RECORD_KEPT_ASIDE) {
        return Fill(
            Tr("Strings",
               "記録をいま保存できませんでした。\n%1\n記録は次のファイルに残し、次に保存するときに書き込"
               "みます。\n%2"),
            {FileErrorText(static_cast<platform::FileError>(number(0))), strPath});
    }
    return LoadResourceString(id);
}

// None gives an empty string, so a caller can pass a success through. Other, and any value without
// a case, reaches the general input/output sentence after the switch. There is no default label,
// which lets compilers that check enum switches warn about a new error without a case.
std::string FileErrorText(platform::FileError nError) {
    using platform::FileError;
    switch (nError) {
        case FileError::None:
            return "";
        case FileError::Missing:
            return Tr("Strings", "ファイルまたはフォルダーが見つかりません。");
        case FileError::ReadOnly:
            return Tr("Strings", "ファイルは読み取り専用です。");
        case FileError::Permission:
            return Tr("Strings", "アクセスが許可されていません。");
        case FileError::NoSpace:
            return Tr("Strings", "ディスクに空きがありません。");
        case FileError::NotRegular:
            return Tr("Strings", "通常のファイルではありません。");
        case FileError::TooLarge:
            return Tr("Strings", "ファイルが大きすぎます(1 MiB まで)。");
        case FileError::UnsafeLink:
            return Tr("Strings", "ほかのユーザーが置いたリンクはたどりません。");
        case FileError::Busy:
            return Tr("Strings", "ほかのゲームがファイルを使用中です。");
        case FileError::NoPuzzle:
            return Tr("Strings", "パズルのファイルではありません。");
        case FileError::BadStage:
            return Tr("Strings", "ステージの盤面が正しくありません。");
        case FileError::Other:
            break;
    }
    return Tr("Strings", "入出力エラーが起きました。");
}

// The path is written even when nError is None; the second line is then empty.
std::string FileFailureText(const std::string& strPath, platform::FileError nError) {
    return strPath + "\n" + FileErrorText(nError);
}

// Grades run from 1 to 5 and the table from 0, so grade 4 reads entry 3, むず. Any other grade gives
// an empty string.
std::string GradeName(int nGrade) {
    // Built once on the first call, so it holds source texts only; Tr runs on every call and
    // follows the language in use.
    static const CText kNames[] = {TR_NOOP("Strings", "超簡単"), TR_NOOP("Strings", "簡単"),
                                   TR_NOOP("Strings", "普通"), TR_NOOP("Strings", "むず"),
                                   TR_NOOP("Strings", "超むず")};
    return nGrade >= 1 && nGrade <= 5 ? Tr(kNames[nGrade - 1]) : "";
}

// nGrade matters only for exactly one solution. Zero and negative counts both read as no solution,
// and a grade outside 1..5 leaves the place after 難易度 empty.
std::string SolutionsText(int nSolutions, int nGrade) {
    if (nSolutions <= 0) return LoadResourceString(IDS_NO_SOLUTION);
    if (nSolutions > 1) return LoadResourceString(IDS_MANY_SOLUTIONS);
    return Fill(Tr("Strings", "解は一つです（難易度: %1）"), {GradeName(nGrade)});
}

namespace {

// Unlike Digits in ChainStrings.cpp, this joins exactly two digits with " と ": 0x0012 gives "2 と
// 5", while 0x0052 gives "2・5・7".
std::string DigitList(std::uint16_t wDigits) {
    std::string list;
    // The total is needed before the first separator is written. It counts all 16 bits but the
    // loop reads nine, so the mask must have nothing set above bit 8.
    const int nCount = std::popcount(wDigits);
    int nDone = 0;
    for (int d = 1; d <= 9; ++d) {
        if ((wDigits & (1u << (d - 1))) == 0) continue;
        if (nDone > 0) list += nCount == 2 ? Tr("Strings", " と ") : Tr("Strings", "・");
        list += std::to_string(d);
        ++nDone;
    }
    return list;
}

// Units 0..8 are rows, 9..17 columns, 18..26 blocks.
std::string UnitName(int nUnit) {
    return nUnit < 9 ? Tr("Strings", "行") : nUnit < 18 ? Tr("Strings", "列") : Tr("Strings", "ブロック");
}

// A missing unit counts as 18, the first block, so the sentence still names a kind of unit and the
// vector is not read past its end.
int UnitAt(const SHintWords& words, std::size_t i) {
    return i < words.units.size() ? words.units[i] : 18;
}

std::string UnitOf(const SHintWords& words, std::size_t i) {
    return UnitName(UnitAt(words, i));
}

// Anything other than 2 or 3 reads as "4", so this suits only pairs, triples and quads.
const char* CountName(int n) {
    return n == 2 ? "2" : n == 3 ? "3" : "4";
}

// The techniques of the simpler steps, as the hint names them.
enum : int {
    // Only techniques worded in StepText are listed. One moved here from ChainStrings.cpp needs a
    // case below, or it still goes to ChainStepText.
    kHiddenSingle = static_cast<int>(HintTechnique::HiddenSingle),
    kNakedSingle = static_cast<int>(HintTechnique::NakedSingle),
    kPointing = static_cast<int>(HintTechnique::Pointing),
    kBoxLine = static_cast<int>(HintTechnique::BoxLine),
    kNakedPair = static_cast<int>(HintTechnique::NakedPair),
    kHiddenPair = static_cast<int>(HintTechnique::HiddenPair),
    kNakedTriple = static_cast<int>(HintTechnique::NakedTriple),
    kHiddenTriple = static_cast<int>(HintTechnique::HiddenTriple),
    kNakedQuad = static_cast<int>(HintTechnique::NakedQuad),
    kHiddenQuad = static_cast<int>(HintTechnique::HiddenQuad),
    kXWing = static_cast<int>(HintTechnique::XWing),
    kSwordfish = static_cast<int>(HintTechnique::Swordfish),
    kXYWing = static_cast<int>(HintTechnique::XYWing),
};

std::string StepText(const SHintWords& w) {
    // The three values play different parts: digit is the one to enter, digits are those that make
    // up the pattern, and gone are those to be struck.
    const std::string digit = std::to_string(w.nDigit);
    const std::string digits = DigitList(w.wDigits);
    const std::string gone = DigitList(w.wEliminated);
    // place and strike are alternative endings, and each case below appends the one that fits.
    // strike has the same wording as Strike in ChainStrings.cpp; change both together.
    const std::string place = Fill(Tr("Strings", "\nもう一度 H で %1 を入れます。"), {digit});
    const std::string strike = Tr("Strings", "\nもう一度 H で赤い候補を消します。");
    switch (w.nTechnique) {
        case kHiddenSingle:
            // The second sentence refers to yellow cells and is added only when nCells is above 1,
            // so that the text does not point at cells that are not there.
            return Fill(Tr("Strings", "【隠れたシングル】この%1で %2 が入るのは緑のマスだけです。"),
                        {UnitOf(w, 0), digit}) +
                   (w.nCells > 1
                        ? Fill(Tr("Strings", "ほかのマスは黄色のマスの %1 から見えています。"), {digit})
                        : std::string()) +
                   place;
        case kNakedSingle:
            return Fill(Tr("Strings", "【シングル】緑のマスに入る数字は %1 だけです。"), {digit}) + place;
        case kPointing:
            // The block is fixed in the wording, so the unit to name is the second one, the line
            // that the candidates share. Box-line below is the reverse: it names the first unit,
            // the line, and the block is fixed.
            return Fill(Tr("Strings",
                           "【ポインティング】このブロックの %1 は黄色のマスにしか入らず、どれも同じ%2にあり"
                           "ます。その%2のほかのマスには %1 が入りません。"),
                        {digits, UnitOf(w, 1)}) +
                   strike;
        case kBoxLine:
            return Fill(Tr("Strings",
                           "【ボックス・ライン】この%1の %2 は黄色のマスにしか入らず、どれも同じブロックにあ"
                           "ります。そのブロックのほかのマスには %2 が入りません。"),
                        {UnitOf(w, 0), digits}) +
                   strike;
        case kNakedPair:
        case kNakedTriple:
        case kNakedQuad: {
            const std::string name = w.nTechnique == kNakedPair     ? Tr("Strings", "ネイキッドペア")
                                     : w.nTechnique == kNakedTriple ? Tr("Strings", "ネイキッドトリプル")
                                                                    : Tr("Strings", "ネイキッドクアッド");
            // In the naked sets digits fill the yellow cells and gone is struck from the rest of
            // the unit. In the hidden sets below, gone is struck from the yellow cells themselves,
            // and digits come before the count in the list of values.
            return Fill(Tr("Strings",
                           "【%1】この%2の黄色の%3マスには %4 しか入りません。この%2のほかのマスには %5 "
                           "が入りません。"),
                        {name, UnitOf(w, 0), CountName(w.nCells), digits, gone}) +
                   strike;
        }
        case kHiddenPair:
        case kHiddenTriple:
        case kHiddenQuad: {
            const std::string name = w.nTechnique == kHiddenPair     ? Tr("Strings", "隠れたペア")
                                     : w.nTechnique == kHiddenTriple ? Tr("Strings", "隠れたトリプル")
                                                                     : Tr("Strings", "隠れたクアッド");
            return Fill(Tr("Strings",
                           "【%1】この%2で %3 が入るのは黄色の%4マスだけです。そのマスにはほかの数字 %5 "
                           "が入りません。"),
                        {name, UnitOf(w, 0), digits, CountName(w.nCells), gone}) +
                   strike;
        }
        case kXWing:
        case kSwordfish: {
            const std::string name =
                w.nTechnique == kXWing ? Tr("Strings", "Xウィング") : Tr("Strings", "ソードフィッシュ");
            const char* count = w.nTechnique == kXWing ? "2" : "3";
            // The lines, in the plural where a language has one.
            const auto line = [](int nUnit) {
                return nUnit < 9    ? Tr("Strings", "行", "lines of a fish")
                       : nUnit < 18 ? Tr("Strings", "列", "lines of a fish")
                                    : Tr("Strings", "ブロック", "lines of a fish");
            };
            // The first unit gives the direction of the base lines. 9 and 0 stand for any column
            // and any row: a base unit of 4 is a row, so the cover is line(9), columns.
            const int nBase = UnitAt(w, 0);
            const std::string base = line(nBase);
            const std::string cover = line(nBase < 9 ? 9 : 0);
            return Fill(Tr("Strings",
                           "【%1】%2つの%3で %4 が入るのは同じ%2つの%5の黄色のマスだけです。その%5のほかの"
                           "マスには %4 が入りません。"),
                        {name, count, base, digits, cover}) +
                   strike;
        }
        case kXYWing:
            return Fill(
                       Tr("Strings",
                          "【XYウィング】橙色の中心のマスがどちらの数字になっても、黄色の両翼のどちらかに %1 "
                          "が入ります。両翼の両方から見えるマスには %1 が入りません。"),
                       {gone}) +
                   strike;
        // The remaining techniques are worded in ChainStrings.cpp, which returns an empty string
        // if it does not know one either.
        default:
            return ChainStepText(w);
    }
}

}  // namespace

// The kinds are compared as bare numbers, so the values in SHintWords must keep to the meanings
// noted at the cases. A kind outside 1..8 gives an empty string, so nothing is said.
std::string HintText(const SHintWords& words) {
    switch (words.nKind) {
        case 1:  // Solved
            return Tr("Strings", "盤面はもう埋まっています。");
        case 2:  // WrongDigit
            return Fill(Tr("Strings", "赤いマスの %1 は正解と違います。\nもう一度 H で消します。"),
                        {std::to_string(words.nDigit)});
        case 3:  // WrongMarks: nDigit 0 when the puzzle has several solutions
            return words.nDigit != 0
                       ? Tr("Strings",
                            "赤いマスのメモに正解の数字が入っていません。\nもう一度 H でメモを消します。")
                       : Tr("Strings",
                            "赤いマスのメモには、この問題のどの解の数字も入っていません。\nもう一度 H "
                            "でメモを消します。");
        case 4:  // Step
            return StepText(words);
        case 5:  // Reveal
            return Tr("Strings", "論理で進める手が見つかりません。\nもう一度 H で緑のマスの答えを入れます。");
        case 6:  // Several
            return Tr("Strings",
                      "この問題は解が一つではありません。論理ではここから先に進めません。\nもう一度 H "
                      "で緑のマスに解の一つの数字を入れます。");
        // This kind and the next do not offer a second press of H, since there is no digit to
        // enter; they tell the player what to do instead.
        case 7:  // NoSolution
            return Tr("Strings",
                      "いまの盤面には解がありません。重なっている数字や間違った数字を消してください。");
        case 8:  // Unsettled
            return Tr("Strings",
                      "この盤面に解があるかどうかは、ヒントではすぐに確かめられません。作成モードでは「解"
                      "を調べる」で確かめられます。");
        default:
            return "";
    }
}

std::string HintCostsRecordText() {
    return Tr("Strings", "ヒントを使ったゲームは記録に残りません。");
}
