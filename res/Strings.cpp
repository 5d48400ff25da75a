// The program's string table.
#include "res/Strings.h"

#include <bit>
#include <cstdio>

std::string LoadResourceString(unsigned id) {
    switch (id) {
        case IDS_ABOUTBOX:
            return "Pelumo のﾊﾞｰｼﾞｮﾝ情報(&A)...";
        case IDS_GAME_COMPLETED:
            return "完成です。おめでとうございます";
        case IDS_GAME_COMPLETED_HELPED:
            return "完成です。おめでとうございます\nヒントを使ったので、記録には残りません。";
        case IDS_REPEATED_DIGITS:
            return "数字が重なっています";
        case IDS_NO_SOLUTION:
            return "解はありません";
        case IDS_MANY_SOLUTIONS:
            return "解が複数あります";
        default:
            return {};
    }
}

std::string FormatResourceString(unsigned id, const std::vector<int>& numbers, const std::string& strPath) {
    auto number = [&](std::size_t i) { return i < numbers.size() ? numbers[i] : 0; };
    if (id == IDS_NEW_RECORD) {
        char text[128];
        std::snprintf(text, sizeof text, "Level%d の記録更新しました( %d ← %d 秒 )", number(0), number(1),
                      number(2));
        return text;
    }
    if (id == IDS_RECORD_NOT_SAVED) {
        const auto nError = static_cast<platform::FileError>(number(0));
        return "記録を保存できませんでした。\n" +
               (strPath.empty() ? FileErrorText(nError) : FileFailureText(strPath, nError)) +
               "\n終了するときにもう一度保存します。";
    }
    if (id == IDS_RECORD_KEPT_ASIDE) {
        return "記録をいま保存できませんでした。\n" +
               FileErrorText(static_cast<platform::FileError>(number(0))) +
               "\n記録は次のファイルに残し、次に保存するときに書き込みます。\n" + strPath;
    }
    return LoadResourceString(id);
}

std::string FileErrorText(platform::FileError nError) {
    using platform::FileError;
    switch (nError) {
        case FileError::None:
            return "";
        case FileError::Missing:
            return "ファイルまたはフォルダーが見つかりません。";
        case FileError::ReadOnly:
            return "ファイルは読み取り専用です。";
        case FileError::Permission:
            return "アクセスが許可されていません。";
        case FileError::NoSpace:
            return "ディスクに空きがありません。";
        case FileError::NotRegular:
            return "通常のファイルではありません。";
        case FileError::TooLarge:
            return "ファイルが大きすぎます(1 MiB まで)。";
        case FileError::UnsafeLink:
            return "ほかのユーザーが置いたリンクはたどりません。";
        case FileError::Busy:
            return "ほかのゲームがファイルを使用中です。";
        case FileError::NoPuzzle:
            return "パズルのファイルではありません。";
        case FileError::BadStage:
            return "ステージの盤面が正しくありません。";
        case FileError::Other:
            break;
    }
    return "入出力エラーが起きました。";
}

std::string FileFailureText(const std::string& strPath, platform::FileError nError) {
    return strPath + "\n" + FileErrorText(nError);
}

std::string GradeName(int nGrade) {
    static const char* const kNames[] = {"超簡単", "簡単", "普通", "むず", "超むず"};
    return nGrade >= 1 && nGrade <= 5 ? kNames[nGrade - 1] : "";
}

std::string SolutionsText(int nSolutions, int nGrade) {
    if (nSolutions <= 0) return LoadResourceString(IDS_NO_SOLUTION);
    if (nSolutions > 1) return LoadResourceString(IDS_MANY_SOLUTIONS);
    return "解は一つです（難易度: " + GradeName(nGrade) + "）";
}

namespace {

std::string DigitList(std::uint16_t wDigits) {
    std::string list;
    const int nCount = std::popcount(wDigits);
    int nDone = 0;
    for (int d = 1; d <= 9; ++d) {
        if ((wDigits & (1u << (d - 1))) == 0) continue;
        if (nDone > 0) list += nCount == 2 ? " と " : "・";
        list += std::to_string(d);
        ++nDone;
    }
    return list;
}

const char* UnitName(int nUnit) {
    return nUnit < 9 ? "行" : nUnit < 18 ? "列" : "ブロック";
}

std::string UnitOf(const SHintWords& words, std::size_t i) {
    return i < words.units.size() ? UnitName(words.units[i]) : "ブロック";
}

const char* CountName(int n) {
    return n == 2 ? "2" : n == 3 ? "3" : "4";
}

// The techniques of the simpler steps, as the hint names them.
enum : int {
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
    const std::string digit = std::to_string(w.nDigit);
    const std::string digits = DigitList(w.wDigits);
    const std::string gone = DigitList(w.wEliminated);
    const std::string place = "\nもう一度 H で " + digit + " を入れます。";
    const std::string strike = "\nもう一度 H で赤い候補を消します。";
    switch (w.nTechnique) {
        case kHiddenSingle:
            return "【隠れたシングル】この" + UnitOf(w, 0) + "で " + digit + " が入るのは緑のマスだけです。" +
                   (w.nCells > 1 ? "ほかのマスは黄色のマスの " + digit + " から見えています。"
                                 : std::string()) +
                   place;
        case kNakedSingle:
            return "【シングル】緑のマスに入る数字は " + digit + " だけです。" + place;
        case kPointing:
            return "【ポインティング】このブロックの " + digits + " は黄色のマスにしか入らず、どれも同じ" +
                   UnitOf(w, 1) + "にあります。その" + UnitOf(w, 1) + "のほかのマスには " + digits +
                   " が入りません。" + strike;
        case kBoxLine:
            return "【ボックス・ライン】この" + UnitOf(w, 0) + "の " + digits +
                   " は黄色のマスにしか入らず、どれも同じブロックにあります。そのブロックのほかのマスには " +
                   digits + " が入りません。" + strike;
        case kNakedPair:
        case kNakedTriple:
        case kNakedQuad: {
            const char* name = w.nTechnique == kNakedPair     ? "ネイキッドペア"
                               : w.nTechnique == kNakedTriple ? "ネイキッドトリプル"
                                                              : "ネイキッドクアッド";
            return std::string("【") + name + "】この" + UnitOf(w, 0) + "の黄色の" + CountName(w.nCells) +
                   "マスには " + digits + " しか入りません。この" + UnitOf(w, 0) + "のほかのマスには " +
                   gone + " が入りません。" + strike;
        }
        case kHiddenPair:
        case kHiddenTriple:
        case kHiddenQuad: {
            const char* name = w.nTechnique == kHiddenPair     ? "隠れたペア"
                               : w.nTechnique == kHiddenTriple ? "隠れたトリプル"
                                                               : "隠れたクアッド";
            return std::string("【") + name + "】この" + UnitOf(w, 0) + "で " + digits + " が入るのは黄色の" +
                   CountName(w.nCells) + "マスだけです。そのマスにはほかの数字 " + gone + " が入りません。" +
                   strike;
        }
        case kXWing:
        case kSwordfish: {
            const char* name = w.nTechnique == kXWing ? "Xウィング" : "ソードフィッシュ";
            const char* count = w.nTechnique == kXWing ? "2" : "3";
            const std::string base = UnitOf(w, 0);
            const std::string cover = base == "行" ? "列" : "行";
            return std::string("【") + name + "】" + count + "つの" + base + "で " + digits +
                   " が入るのは同じ" + count + "つの" + cover + "の黄色のマスだけです。その" + cover +
                   "のほかのマスには " + digits + " が入りません。" + strike;
        }
        case kXYWing:
            return "【XYウィング】橙色の中心のマスがどちらの数字になっても、黄色の両翼のどちらかに " + gone +
                   " が入ります。両翼の両方から見えるマスには " + gone + " が入りません。" + strike;
        default:
            return ChainStepText(w);
    }
}

}  // namespace

std::string HintText(const SHintWords& words) {
    const std::string digit = std::to_string(words.nDigit);
    switch (words.nKind) {
        case 1:  // Solved
            return "盤面はもう埋まっています。";
        case 2:  // WrongDigit
            return "赤いマスの " + digit + " は正解と違います。\nもう一度 H で消します。";
        case 3:  // WrongMarks: nDigit 0 when the puzzle has several solutions
            return std::string(words.nDigit != 0
                                   ? "赤いマスのメモに正解の数字が入っていません。"
                                   : "赤いマスのメモには、この問題のどの解の数字も入っていません。") +
                   "\nもう一度 H でメモを消します。";
        case 4:  // Step
            return StepText(words);
        case 5:  // Reveal
            return "論理で進める手が見つかりません。\nもう一度 H で緑のマスの答えを入れます。";
        case 6:  // Several
            return "この問題は解が一つではありません。論理ではここから先に進めません。\nもう一度 H "
                   "で緑のマスに解の一つの数字を入れます。";
        case 7:  // NoSolution
            return "いまの盤面には解がありません。重なっている数字や間違った数字を消してください。";
        case 8:  // Unsettled
            return "この盤面に解があるかどうかは、ヒントではすぐに確かめられません。作成モードでは「解を調べ"
                   "る」で"
                   "確かめられます。";
        default:
            return "";
    }
}

std::string HintCostsRecordText() {
    return "ヒントを使ったゲームは記録に残りません。";
}
