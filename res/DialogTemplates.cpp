// The dialog templates: the main dialog, the version dialog and the settings dialog.
#include "res/DialogTemplates.h"

#include <stdexcept>

namespace {

using K = ControlKind;
constexpr unsigned V = kVisible;

const CDialogTemplate kMain{
    IDD_MAIN,
    "ぺるも",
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
        {K::PushLikeRadio, 1007, "超簡単", 18, 265, 24, 17, V | kGroup},
        {K::PushLikeRadio, 1008, "簡単", 45, 265, 24, 17, V},
        {K::PushLikeRadio, 1009, "普通", 72, 265, 24, 17, V},
        {K::PushLikeRadio, 1010, "むず", 99, 265, 24, 17, V},
        {K::PushLikeRadio, 1011, "超むず", 126, 265, 24, 17, V},
        {K::DefaultPushButton, IDOK, "終了", 284, 260, 50, 21, V | kTabStop},
        {K::StaticText, 1000, "", 7, 7, 249, 209, kBorder | kGroup | kTransparent},
        {K::PushButton, 1001, "保存", 127, 265, 57, 20, V | kTabStop},
        {K::PushButton, 1002, "読み込み", 7, 265, 57, 20, V | kTabStop},
        {K::PushButton, 1003, "チェック", 67, 265, 57, 20, V | kTabStop},
        {K::PushButton, 1004, "始める", 161, 246, 57, 20, V | kTabStop},
        {K::StaticText, 1005, "---", 210, 269, 68, 12, V | kSunken | kGroup},
        {K::PushButton, 1006, "止める", 220, 246, 57, 20, V | kTabStop},
        {K::GroupBox, 1017, "Level", 7, 257, 151, 28, V},
        {K::PushButton, 1013, "スタート", 207, 154, 106, 35, V | kTabStop},
        {K::PushButton, 1014, "ゲーム作成", 31, 154, 106, 35, V | kTabStop},
        {K::PushButton, 1015, "設定", 31, 193, 106, 35, V | kTabStop},
        {K::PushButton, 1016, "終了", 207, 193, 106, 35, V | kTabStop},
        {K::StaticText, 1018, "経過時間", 167, 268, 40, 12, V | kCenterImage | kGroup},
        {K::StaticBitmap, 1019, "", 7, 7, 343, 123, V},
        {K::StaticText, 1021, "---", 281, 161, 57, 63, V | kSunken | kGroup},
    },
};

const CDialogTemplate kVersion{
    IDD_VERSION,
    "Pelumoのﾊﾞｰｼﾞｮﾝ情報",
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

const CDialogTemplate kSettings{
    IDD_SETTINGS,
    "設定",
    191,
    183,
    "ＭＳ Ｐゴシック",
    9,
    {
        {K::GroupBox, 1040, "問題", 7, 7, 177, 42, V},
        {K::RadioButton, 1041, "いつもの問題", 16, 19, 160, 11, V | kGroup | kTabStop},
        {K::RadioButton, 1042, "解が一つの問題", 16, 32, 160, 11, V},
        {K::CheckBox, 1043, "毎回ちがう盤面", 16, 57, 160, 11, V | kGroup | kTabStop},
        {K::CheckBox, 1044, "行・列・ブロックを塗る", 16, 76, 160, 11, V | kGroup | kTabStop},
        {K::StaticText, 1045, "カーソルのある行、列、ブロックを薄く塗ります", 28, 88, 160, 8, V},
        {K::CheckBox, 1046, "同じ数字を塗る", 16, 103, 160, 11, V | kGroup | kTabStop},
        {K::StaticText, 1047, "カーソルのマスと同じ数字のマスを塗ります", 28, 115, 160, 8, V},
        {K::StaticText, 1060, "盤面の色", 16, 128, 160, 8, V},
        {K::RadioButton, 1061, "明るい", 16, 139, 40, 11, V | kGroup | kTabStop},
        {K::RadioButton, 1062, "暗い", 58, 139, 34, 11, V},
        {K::RadioButton, 1063, "システムに合わせる", 94, 139, 90, 11, V},
        {K::DefaultPushButton, IDOK, "OK", 134, 153, 50, 23, V | kTabStop},
    },
};

}  // namespace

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
