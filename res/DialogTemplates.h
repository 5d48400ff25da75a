// The dialog templates of the program as data: caption, font, size and controls in dialog units.
#pragma once

#include <string>
#include <vector>

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    PushLikeRadio,
    GroupBox,
    StaticText,
    StaticIcon,
    StaticBitmap,
    RadioButton,  // a round radio button; kGroup on the first of its group
    CheckBox,
    ComboBox,  // a drop-down list; the dialog fills in its items
};

// Styles that change how a control is built.
enum ControlStyle : unsigned {
    kVisible = 1u << 0,
    kGroup = 1u << 1,
    kTabStop = 1u << 2,
    kBorder = 1u << 3,
    kSunken = 1u << 4,
    kCenterImage = 1u << 5,
    kNoPrefix = 1u << 6,
    kTransparent = 1u << 7,
};

// The texts are the Japanese source texts, marked for translation (context "Dialog"); the dialog shows them
// in the player's language.
struct CControlTemplate {
    ControlKind kind;
    int id;
    std::string text;
    int x, y, cx, cy;  // dialog units
    unsigned style;
};

struct CDialogTemplate {
    int id;
    std::string caption;
    int cx, cy;  // dialog units
    std::string fontFace;
    int pointSize;
    std::vector<CControlTemplate> controls;  // in tab and grouping order
};

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDD_VERSION = 100;
constexpr int IDD_MAIN = 102;
constexpr int IDD_SETTINGS = 129;
constexpr int IDR_MAINFRAME = 128;  // the program icon
constexpr int IDB_TITLE = 130;      // the title picture
constexpr unsigned IDM_VERSIONINFO = 0x0010;

// Controls of the main dialog.
constexpr int IDC_BOARD = 1000;  // the board area, painted by the dialog
constexpr int IDC_SAVE = 1001;
constexpr int IDC_LOAD = 1002;
constexpr int IDC_CHECK = 1003;
constexpr int IDC_GAME_START = 1004;
constexpr int IDC_TIME = 1005;  // the elapsed seconds
constexpr int IDC_GAME_STOP = 1006;
constexpr int IDC_LEVEL1 = 1007;  // the Level group's radios, 超簡単 .. 超むず
constexpr int IDC_LEVEL5 = 1011;
constexpr int IDC_TITLE_START = 1013;
constexpr int IDC_TITLE_CREATE = 1014;
constexpr int IDC_TITLE_SETTINGS = 1015;
constexpr int IDC_TITLE_EXIT = 1016;
constexpr int IDC_LEVEL_GROUP = 1017;
constexpr int IDC_TIME_LABEL = 1018;  // 経過時間
constexpr int IDC_TITLE_PICTURE = 1019;
constexpr int IDC_STAGE_GROUP = 1020;
constexpr int IDC_RECORDS = 1021;  // the best times
constexpr int IDC_STAGE1 = 1022;   // the Stage group's radios, 1 .. 10
constexpr int IDC_STAGE10 = 1031;

// Controls of the settings dialog.
constexpr int IDC_PUZZLE_GROUP = 1040;
constexpr int IDC_PUZZLE_CLASSIC = 1041;  // いつもの問題
constexpr int IDC_PUZZLE_UNIQUE = 1042;   // 解が一つの問題
constexpr int IDC_SHUFFLE = 1043;         // 毎回ちがう盤面
constexpr int IDC_SHADE_UNITS = 1044;     // the cursor's row, column and block shaded
constexpr int IDC_SHADE_UNITS_NOTE = 1045;
constexpr int IDC_SAME_DIGIT = 1046;  // the cells holding the cursor's digit marked
constexpr int IDC_SAME_DIGIT_NOTE = 1047;
constexpr int IDC_LANGUAGE_LABEL = 1048;  // 言語
constexpr int IDC_LANGUAGE = 1049;        // the languages, 日本語 first
constexpr int IDC_THEME_LABEL = 1060;     // 盤面の色
constexpr int IDC_THEME_LIGHT = 1061;     // 明るい, then 暗い and システムに合わせる
constexpr int IDC_THEME_DARK = 1062;
constexpr int IDC_THEME_SYSTEM = 1063;

const CDialogTemplate& GetDialogTemplate(int id);
