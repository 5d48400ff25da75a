// The program's string table.
#include "res/Strings.h"

#include <cstdio>

std::string LoadResourceString(unsigned id) {
    switch (id) {
        case IDS_ABOUTBOX:
            return "Pelumo のﾊﾞｰｼﾞｮﾝ情報(&A)...";
        case IDS_GAME_COMPLETED:
            return "完成です。おめでとうございます";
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
