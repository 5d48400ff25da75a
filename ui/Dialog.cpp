// Dialogs built from their templates.
#include "ui/Dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "ui/Accessible.h"
#include "ui/Prompts.h"
#include "ui/Resources.h"
#include "ui/Translations.h"

namespace {

// A group box as dialog templates mean it: the frame's top line runs through the middle of the title, and
// the controls placed inside the rectangle lie inside the frame.
class CGroupBox : public QGroupBox {
public:
    explicit CGroupBox(QWidget* pParent) : QGroupBox(pParent) {}

protected:
    // The frame stops 2 pixels short because an outline covers one pixel more than its width and
    // the light copy lies one further: in a box 100 wide the dark line runs from 0 to 98, the
    // light one from 1 to 99, the last column.
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2;
        const QRect frame = rect().adjusted(0, top, -2, -2);
        // An etched line: dark, with a light one beside it.
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1));
        const int textWidth = metrics.horizontalAdvance(title());
        const QRect text(6, 0, textWidth + 4, metrics.height());
        // Wipes the frame line behind the title, so it has to come after both outlines and before
        // the text.
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(text, Qt::AlignCenter, title());
    }
};

// The checked button of a push-like radio group stands out plainly, also while the group is disabled.
constexpr const char* kRadioStyle =
    "QPushButton:checked { background-color: #2f6db5; color: white; border: 1px solid #1d4577;"
    " border-radius: 3px; }"
    "QPushButton:checked:disabled { background-color: #5a7fa8; color: #f0f0f0; }";

}  // namespace

// The order matters: the font gives the base units, these give the template's size in pixels, and
// BuildControls needs the units for every rectangle. The size stays fixed unless EnableScaling
// lifts it.
CDialog::CDialog(int nIDTemplate, QWidget* pParent) : QDialog(pParent), m_nIDTemplate(nIDTemplate) {
    InstallDialogAccessibility();
    const CDialogTemplate& tmpl = GetDialogTemplate(nIDTemplate);
    QFont font(QString::fromStdString(tmpl.fontFace));
    font.setPointSize(tmpl.pointSize);
    setFont(font);
    // Dialog units: a quarter of the average letter width across, an eighth of the line height down.
    const QFontMetrics metrics(font);
    // Dividing the 52 letters' width by 26 gives twice the average, which is then halved and
    // rounded up: a width of 390 gives 15, then 16 / 2 = 8.
    m_nBaseX =
        (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
             26 +
         1) /
        2;
    m_nBaseY = metrics.height();

    setWindowTitle(QTr("Dialog", tmpl.caption.c_str()));
    m_templateFont = font;
    m_templateSize = MapDialogRect(0, 0, tmpl.cx, tmpl.cy).size();
    setFixedSize(m_templateSize);
    BuildControls(tmpl);
}

// Adding half the divisor rounds to the nearest pixel: with a base of 7, 50 units across give 352
// / 4 = 88. Position and size are rounded separately, so a right edge can differ by a pixel from
// the same edge mapped as a position.
QRect CDialog::MapDialogRect(int x, int y, int cx, int cy) const {
    auto across = [this](int v) { return (v * m_nBaseX + 2) / 4; };
    auto down = [this](int v) { return (v * m_nBaseY + 4) / 8; };
    return QRect(across(x), down(y), across(cx), down(cy));
}

// Makes the controls in template order, which decides both the radio groups and the stacking.
// m_texts keeps pointers into tmpl, so the template must outlive the dialog.
void CDialog::BuildControls(const CDialogTemplate& tmpl) {
    QButtonGroup* group = nullptr;
    std::vector<QWidget*> created;
    for (const CControlTemplate& c : tmpl.controls) {
        const QString text = c.text.empty() ? QString() : QTr("Dialog", c.text.c_str());
        // Named before their text is set: setting a text announces it to assistive technology, which then
        // asks for the control's interface, and which interface a control gets depends on its name.
        auto named = [&c](auto* control) {
            control->setObjectName(QStringLiteral("ctl%1").arg(c.id));
            return control;
        };
        QWidget* widget = nullptr;
        if (c.style & kGroup) group = nullptr;  // a new group starts here; radios open their own below
        switch (c.kind) {
            case ControlKind::PushButton:
            case ControlKind::DefaultPushButton: {
                auto* button = named(new QPushButton(this));
                button->setText(text);
                button->setDefault(c.kind == ControlKind::DefaultPushButton);
                // The virtual call happens at the click, so a derived dialog's OnOK runs although
                // the connection is made in the base constructor.
                if (c.id == IDOK) connect(button, &QPushButton::clicked, this, [this] { OnOK(); });
                if (c.id == IDCANCEL) connect(button, &QPushButton::clicked, this, [this] { OnCancel(); });
                widget = button;
                break;
            }
            case ControlKind::PushLikeRadio:
            case ControlKind::RadioButton: {
                QAbstractButton* button = nullptr;
                if (c.kind == ControlKind::PushLikeRadio) {
                    auto* push = named(new QPushButton(this));
                    push->setCheckable(true);
                    // Otherwise a push button in a dialog becomes the default one when it has the
                    // focus, and Enter would press it instead of OK.
                    push->setAutoDefault(false);
                    push->setStyleSheet(QString::fromLatin1(kRadioStyle));
                    button = push;
                } else {
                    button = named(new QRadioButton(this));
                }
                button->setText(text);
                if (group == nullptr) {
                    group = new QButtonGroup(this);
                    group->setExclusive(true);
                    // Filed under the first button's ID, the key that DDX_Radio looks up.
                    m_radioGroups[c.id] = group;
                }
                // The ID is the number of buttons already there, so three buttons get 0, 1 and 2:
                // the index that DDX_Radio exchanges.
                group->addButton(button, static_cast<int>(group->buttons().size()));
                widget = button;
                break;
            }
            case ControlKind::CheckBox:
                widget = named(new QCheckBox(this));
                static_cast<QCheckBox*>(widget)->setText(text);
                break;
            case ControlKind::GroupBox: {
                auto* box = named(new CGroupBox(this));
                box->setTitle(text);
                // Clicks inside the frame pass through the box. The controls within it are
                // children of the dialog, not of the box, so they still get theirs.
                box->setAttribute(Qt::WA_TransparentForMouseEvents);
                widget = box;
                break;
            }
            case ControlKind::StaticText: {
                auto* label = named(new QLabel(this));
                label->setText(text);
                if (c.style & kSunken) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                // With both styles set, the plain border wins, being applied last.
                if (c.style & kBorder) label->setFrameStyle(QFrame::Box | QFrame::Plain);
                label->setAlignment(Qt::AlignLeft |
                                    ((c.style & kCenterImage) ? Qt::AlignVCenter : Qt::AlignTop));
                // Keeps Qt from reading a text that looks like markup as rich text.
                label->setTextFormat(Qt::PlainText);
                widget = label;
                break;
            }
            case ControlKind::StaticIcon: {
                auto* label = named(new QLabel(this));
                label->setPixmap(ProgramIcon().pixmap(32, 32));
                widget = label;
                break;
            }
            case ControlKind::StaticBitmap: {
                auto* label = named(CreateTitlePicture(this));
                widget = label;
                break;
            }
            case ControlKind::ComboBox:
                widget = named(new QComboBox(this));
                break;
        }
        QRect rect = MapDialogRect(c.x, c.y, c.cx, c.cy);
        // A drop-down list's rectangle includes its open list; the closed box is one line high.
        if (c.kind == ControlKind::ComboBox) rect.setHeight(widget->sizeHint().height());
        if (c.kind == ControlKind::StaticBitmap) rect.setSize(QSize(600, 200));  // a picture keeps its size
        widget->setGeometry(rect);
        // The unscaled rectangle, from which LayOut computes each new size, so rounding does not
        // add up over repeated resizing.
        m_templateRects.emplace_back(widget, rect);
        const bool radio = c.kind == ControlKind::PushLikeRadio || c.kind == ControlKind::RadioButton;
        // Radio buttons take the focus even without the tab stop style.
        widget->setFocusPolicy((c.style & kTabStop) || radio ? Qt::StrongFocus : Qt::NoFocus);
        widget->setVisible(c.style & kVisible);
        // Controls with ID -1 cannot be told apart by ID, so GetDlgItem does not find them.
        if (c.id != -1) m_items[c.id] = widget;
        if (!c.text.empty()) m_texts.emplace_back(widget, &c);
        created.push_back(widget);
    }
    // Earlier controls lie on top of later ones, so a group box never covers its buttons.
    for (auto it = created.rbegin(); it != created.rend(); ++it) (*it)->raise();
    // Needs the buttons' widths and m_templateRects, so it comes after the loop.
    FitButtonTexts();
}

// Translates from the template's source texts, not from what is shown, so it can be repeated for
// any language. A text the program has since put on one of these controls is replaced by the
// template's.
void CDialog::RetranslateTemplate() {
    setWindowTitle(QTr("Dialog", GetDialogTemplate(m_nIDTemplate).caption.c_str()));
    for (const auto& [widget, control] : m_texts) {
        const QString text = QTr("Dialog", control->text.c_str());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            box->setTitle(text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
    }
    // The new texts may be longer or shorter; fitting starts from the dialog's font each time, so
    // a button shrunk before can grow back.
    FitButtonTexts();
}

// OnInitDialog runs here and not in the constructor, where a derived class's override would not be
// reached yet.
int CDialog::DoModal() {
    InitOnce();
    return prompts::RunModal(*this);
}

void CDialog::Create() {
    InitOnce();
    show();
}

// The flag is set before the call, so showing the dialog again, or from within OnInitDialog, does
// not initialise it twice. The result of OnInitDialog is not used.
void CDialog::InitOnce() {
    if (m_bInitialised) return;
    m_bInitialised = true;
    OnInitDialog();
}

QWidget* CDialog::GetDlgItem(int nID) const {
    const auto it = m_items.find(nID);
    return it == m_items.end() ? nullptr : it->second;
}

// The result is true whatever DoDataExchange did, so it cannot keep OnOK from closing the dialog.
bool CDialog::UpdateData(bool bSaveAndValidate) {
    DoDataExchange(bSaveAndValidate);
    return true;
}

// Any result but IDOK counts as rejected. It calls done, not accept or reject, because those are
// overridden to call OnOK and OnCancel, which come back here.
void CDialog::EndDialog(int nResult) {
    done(nResult == IDOK ? QDialog::Accepted : QDialog::Rejected);
}

// The members are filled before the dialog closes, so the caller can read them once DoModal
// returns.
void CDialog::OnOK() {
    UpdateData(true);
    EndDialog(IDOK);
}

// Closes without UpdateData, so the members keep the values they had. Escape comes here too,
// through reject.
void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// nFirstID must be the ID of a group's first button: for any other, at() throws.
void CDialog::DDX_Radio(bool bSaveAndValidate, int nFirstID, int& nValue) {
    QButtonGroup* group = m_radioGroups.at(nFirstID);
    if (bSaveAndValidate) {
        nValue = group->checkedId();
        return;
    }
    // An exclusive group cannot uncheck its last button; -1 needs it open for a moment.
    group->setExclusive(false);
    // Sets every button, so nValue 2 checks the third and clears the others, and -1, which matches
    // no button, clears them all.
    for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == nValue);
    group->setExclusive(true);
}

// nID must name an existing button control, as neither a missing item nor another type is checked
// for.
void CDialog::DDX_Check(bool bSaveAndValidate, int nID, int& nValue) {
    auto* box = static_cast<QAbstractButton*>(GetDlgItem(nID));
    if (bSaveAndValidate)
        nValue = box->isChecked() ? 1 : 0;
    else
        box->setChecked(nValue != 0);
}
