// The dialog templates: the main dialog, the version dialog and the settings dialog.
#include "res/DialogTemplates.h"

#include <stdexcept>

#include "res/Translate.h"

namespace {

using K = ControlKind;
// Shorthand for the tables below. In kMain the board area, 1000, is the one control that leaves it
// out.
constexpr unsigned V = kVisible;

// Controls for different screens share this one template and lie over each other: the title
// picture starts at 7, 7 like the board, and the Level box covers the area of the load and check
// buttons. Check the other controls in the same place before moving one. The order of the rows
// matters too: kGroup on 1022 and on 1007 starts a new radio group, so a row put between the
// radios must not carry it. The stage radios sit 14 units apart, the tenth at 13 + 9 * 14 = 139,
// and their ids run on without a gap.
const CDialogTemplate kMain{
    IDD_MAIN,
    TR_NOOP("Dialog", "ぺるも").source,
    357,
    292,
    "HGS創英角ﾎﾟｯﾌﾟ体",
    10,
    {
        {K::PushLikeRadio, 1022, "1", 13, 233, 14, 15, V | kGroup},
        {K::PushLikeRadio, 1023, "2", 27, 233, 14, 15, V},
        {K::PushLikeRadio, 1024, "3", 41, 233, 14, 15, V},
        {K::PushLikeRadio, 1025, "4", 55, 233, 14, 15, V},
        {K::PushLikeRadio, 1026, "5", 69, 233, 14, 15, V},
        {K::PushLikeRadio, 1027, "6", 83, 233, 14, 15, V},
        {K::PushLikeRadio, 1028, "7", 97, 233, 14, 15, V},
        {K::PushLikeRadio, 1029, "8", 111, 233, 14, 15, V},
        {K::PushLikeRadio, 1030, "9", 125, 233, 14, 15, V},
        {K::PushLikeRadio, 1031, "10", 139, 233, 14, 15, V},
        {K::GroupBox, 1020, "Stage", 7, 224, 151, 28, V},
        {K::PushLikeRadio, 1007, TR_NOOP("Dialog", "超簡単").source, 18, 265, 24, 17, V | kGroup},
        {K::PushLikeRadio, 1008, TR_NOOP("Dialog", "簡単").source, 45, 265, 24, 17, V},
        {K::PushLikeRadio, 1009, TR_NOOP("Dialog", "普通").source, 72, 265, 24, 17, V},
        {K::PushLikeRadio, 1010, TR_NOOP("Dialog", "むず").source, 99, 265, 24, 17, V},
        {K::PushLikeRadio, 1011, TR_NOOP("Dialog", "超むず").source, 126, 265, 24, 17, V},
        {K::DefaultPushButton, IDOK, TR_NOOP("Dialog", "終了").source, 284, 260, 50, 21, V | kTabStop},
        {K::StaticText, 1000, "", 7, 7, 249, 209, kBorder | kGroup | kTransparent},
        {K::PushButton, 1001, TR_NOOP("Dialog", "保存").source, 127, 265, 57, 20, V | kTabStop},
        {K::PushButton, 1002, TR_NOOP("Dialog", "読み込み").source, 7, 265, 57, 20, V | kTabStop},
        {K::PushButton, 1003, TR_NOOP("Dialog", "チェック").source, 67, 265, 57, 20, V | kTabStop},
        {K::PushButton, 1004, TR_NOOP("Dialog", "始める").source, 161, 246, 57, 20, V | kTabStop},
        {K::StaticText, 1005, "---", 210, 269, 68, 12, V | kSunken | kGroup},
        {K::PushButton, 1006, TR_NOOP("Dialog", "止める").source, 220, 246, 57, 20, V | kTabStop},
        {K::GroupBox, 1017, "Level", 7, 257, 151, 28, V},
        {K::PushButton, 1013, TR_NOOP("Dialog", "スタート").source, 207, 154, 106, 35, V | kTabStop},
        {K::PushButton, 1014, TR_NOOP("Dialog", "ゲーム作成").source, 31, 154, 106, 35, V | kTabStop},
        {K::PushButton, 1015, TR_NOOP("Dialog", "設定").source, 31, 193, 106, 35, V | kTabStop},
        {K::PushButton, 1016, TR_NOOP("Dialog", "終了").source, 207, 193, 106, 35, V | kTabStop},
        {K::StaticText, 1018, TR_NOOP("Dialog", "経過時間").source, 167, 268, 40, 12,
         V | kCenterImage | kGroup},
        {K::StaticBitmap, 1019, "", 7, 7, 343, 123, V},
        {K::StaticText, 1021, "---", 281, 161, 57, 63, V | kSunken | kGroup},
    },
};

const CDialogTemplate kVersion{
    IDD_VERSION,
    TR_NOOP("Dialog", "Pelumoのﾊﾞｰｼﾞｮﾝ情報").source,
    235,
    55,
    "ＭＳ Ｐゴシック",
    9,
    {
        {K::StaticIcon, -1, "", 11, 17, 20, 20, V},
        {K::StaticText, -1, "Pelumo Version 0.1", 40, 10, 119, 8, V | kNoPrefix | kGroup},
        {K::StaticText, -1, "Copyright (C) 2026 Pelumo", 40, 25, 119, 8, V | kGroup},
        {K::DefaultPushButton, IDOK, "OK", 178, 34, 50, 14, V | kGroup | kTabStop},
    },
};

// Radios belong together from one kGroup to the next: 1041 and 1042 choose the puzzle, 1061 to
// 1063 the colours. The kGroup on the check box 1043 and on the label 1048 closes those groups, so
// it is needed there although neither is a radio. The combo box is 60 units high and would end at
// 139 + 60 = 199, below the dialog's 183; in Win32 templates such a height takes in the opened
// list.
const CDialogTemplate kSettings{
    IDD_SETTINGS,
    TR_NOOP("Dialog", "設定").source,
    191,
    183,
    "ＭＳ Ｐゴシック",
    9,
    {
        {K::GroupBox, 1040, TR_NOOP("Dialog", "問題").source, 7, 7, 177, 42, V},
        {K::RadioButton, 1041, TR_NOOP("Dialog", "いつもの問題").source, 16, 19, 160, 11,
         V | kGroup | kTabStop},
        {K::RadioButton, 1042, TR_NOOP("Dialog", "解が一つの問題").source, 16, 32, 160, 11, V},
        {K::CheckBox, 1043, TR_NOOP("Dialog", "毎回ちがう盤面").source, 16, 55, 160, 11,
         V | kGroup | kTabStop},
        {K::CheckBox, 1044, TR_NOOP("Dialog", "行・列・ブロックを塗る").source, 16, 70, 160, 11,
         V | kGroup | kTabStop},
        {K::StaticText, 1045, TR_NOOP("Dialog", "カーソルのある行、列、ブロックを薄く塗ります").source, 28,
         81, 160, 8, V},
        {K::CheckBox, 1046, TR_NOOP("Dialog", "同じ数字を塗る").source, 16, 93, 160, 11,
         V | kGroup | kTabStop},
        {K::StaticText, 1047, TR_NOOP("Dialog", "カーソルのマスと同じ数字のマスを塗ります").source, 28, 104,
         160, 8, V},
        {K::StaticText, 1060, TR_NOOP("Dialog", "盤面の色").source, 16, 115, 160, 8, V},
        {K::RadioButton, 1061, TR_NOOP("Dialog", "明るい").source, 16, 124, 40, 11, V | kGroup | kTabStop},
        {K::RadioButton, 1062, TR_NOOP("Dialog", "暗い").source, 58, 124, 34, 11, V},
        {K::RadioButton, 1063, TR_NOOP("Dialog", "システムに合わせる").source, 94, 124, 90, 11, V},
        {K::StaticText, 1048, TR_NOOP("Dialog", "言語").source, 16, 142, 40, 8, V | kGroup},
        {K::ComboBox, 1049, "", 60, 139, 116, 60, V | kTabStop},
        {K::DefaultPushButton, IDOK, "OK", 134, 153, 50, 23, V | kTabStop},
    },
};

}  // namespace

// The reference points to a constant that lives as long as the program, so callers may keep it and
// must not free it. The templates hold strings and vectors and are built during start-up, so this
// must not be called from the initialiser of a global in another source file.
const CDialogTemplate& GetDialogTemplate(int id) {
    switch (id) {
        case IDD_MAIN:
            return kMain;
        case IDD_VERSION:
            return kVersion;
        case IDD_SETTINGS:
            return kSettings;
        default:
            throw std::out_of_range("no dialog template " + std::to_string(id));
    }
}
