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
    CheckBox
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

const CDialogTemplate& GetDialogTemplate(int id);
