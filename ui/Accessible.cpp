// Accessibility of the main dialog.
#include "ui/Accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <array>
#include <map>
#include <memory>

#include "ui/MainDlg.h"
#include "ui/Translations.h"

namespace {

// DialogFactory compares kBoardArea with a widget's number; the other three are looked up once in
// SetUpMainDlgAccessibility.
constexpr int kBoardArea = IDC_BOARD;
constexpr int kElapsedTime = IDC_TIME;
constexpr int kElapsedLabel = IDC_TIME_LABEL;
constexpr int kRecords = IDC_RECORDS;

// The range from firstId to lastId is inclusive and must have no gaps, because
// CRadioGroupAccessible turns a child index into a control number by adding it to firstId.
struct RadioGroup {
    int boxId;
    int firstId;
    int lastId;
};
constexpr RadioGroup kRadioGroups[] = {{IDC_STAGE_GROUP, IDC_STAGE1, IDC_STAGE10},
                                       {IDC_LEVEL_GROUP, IDC_LEVEL1, IDC_LEVEL5}};

// Looks at the direct parent alone, so a widget nested deeper inside a control gives null and
// DialogFactory leaves it to Qt.
CDialog* DialogOf(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr ? qobject_cast<CDialog*>(widget->parentWidget()) : nullptr;
}

// Controls carry their number in the object name: "ctl1005" gives 1005. A name without the prefix
// gives -1, and a prefix with no number after it gives 0, as toInt does on failure.
int ControlId(const QObject* object) {
    const QString name = object->objectName();
    return name.startsWith(QStringLiteral("ctl")) ? name.mid(3).toInt() : -1;
}

// The result points into the constant table, so it stays valid for the whole run; null means the
// control belongs to no group.
const RadioGroup* GroupOfRadio(int nID) {
    for (const RadioGroup& group : kRadioGroups)
        if (nID >= group.firstId && nID <= group.lastId) return &group;
    return nullptr;
}

const RadioGroup* GroupOfBox(int nID) {
    for (const RadioGroup& group : kRadioGroups)
        if (nID == group.boxId) return &group;
    return nullptr;
}

// A dialog: its children are its controls as Qt lists them, but the radio buttons sit inside their groups.
class CDialogAccessible : public QAccessibleWidget {
public:
    // The radio buttons are children of the dialog in the widget tree, beside their group box. The
    // accessible tree moves them: Children() leaves them out, CRadioGroupAccessible lists them,
    // and CRadioAccessible::parent() names the box. These three must agree, or a screen reader
    // walking up and down the tree gets lost.
    explicit CDialogAccessible(CDialog* pDlg) : QAccessibleWidget(pDlg, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> children = Children();
        if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> children = Children();
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i] == child->object()) return static_cast<int>(i);
        return -1;
    }

private:
    // Built anew on each call, so an index from indexOfChild() fits child() only while the
    // dialog's widgets stay the same.
    std::vector<QWidget*> Children() const {
        std::vector<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Windows owned by the dialog, focus frames and menus are not controls of it. A widget
            // whose name holds no control number gets -1 from ControlId, is in no group, and is
            // kept.
            if (child == nullptr || child->isWindow() || qobject_cast<QFocusFrame*>(child) ||
                qobject_cast<QMenu*>(child) || GroupOfRadio(ControlId(child)) != nullptr)
                continue;
            children.push_back(child);
        }
        return children;
    }
};

// A group box of push-like radio buttons, holding them.
class CRadioGroupAccessible : public QAccessibleWidget {
public:
    CRadioGroupAccessible(QGroupBox* box, const RadioGroup& group)
        : QAccessibleWidget(box, QAccessible::Grouping), m_group(group) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QGroupBox*>(widget())->title();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return m_group.lastId - m_group.firstId + 1; }
    // The index counts from the first button: index 2 in the stage group is the control IDC_STAGE1
    // + 2.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        auto* dlg = static_cast<CDialog*>(widget()->parentWidget());
        return QAccessible::queryAccessibleInterface(dlg->GetDlgItem(m_group.firstId + index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An interface may have no QObject, as the board's cells do, and ControlId reads the
        // object's name, so the check must come first.
        const int nID = child->object() != nullptr ? ControlId(child->object()) : -1;
        return nID >= m_group.firstId && nID <= m_group.lastId ? nID - m_group.firstId : -1;
    }

private:
    RadioGroup m_group;
};

// A push-like radio button: a radio button with its checked state, inside its group.
class CRadioAccessible : public QAccessibleWidget {
public:
    CRadioAccessible(QAbstractButton* button, const RadioGroup& group)
        : QAccessibleWidget(button, QAccessible::RadioButton), m_group(group) {}

    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Button()->text();
        return QAccessibleWidget::text(t);
    }
    // Starts from the widget's own state, so enabled, visible and focus flags are kept, and adds
    // the two flags that let a reader say whether the button is chosen.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    // The widget's parent is the dialog, so the base class would not name the group box; the box
    // is found by its number instead.
    QAccessibleInterface* parent() const override {
        auto* dlg = static_cast<CDialog*>(widget()->parentWidget());
        return QAccessible::queryAccessibleInterface(dlg->GetDlgItem(m_group.boxId));
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // click() runs the same handlers as a press by the user. The action can arrive at any time
    // from outside, so a disabled or hidden button ignores it.
    void doAction(const QString& action) override {
        if (action == pressAction() && Button()->isEnabled() && Button()->isVisible()) Button()->click();
    }

private:
    RadioGroup m_group;
};

// A cell needs the board and the board needs its cells. The cell methods that call into the board
// are therefore defined after CBoardAccessible is complete.
class CBoardAccessible;

// One cell of the board table.
class CCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CCellAccessible(CBoardAccessible* board, int x, int y) : m_board(board), m_x(x), m_y(y) {}

    bool isValid() const override;
    // A cell is no widget and has no QObject; events about it must be built from the interface
    // itself, as Notify() does.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    // Qt finds the row and column methods through this cast; without it a cell would not count as
    // part of a table.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    // The board has no selection. The cursor is told as the focused cell instead, here and in the
    // board's table methods.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_x; }
    int rowIndex() const override { return m_y; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    CBoardAccessible* m_board;
    int m_x;
    int m_y;
};

// While set, this receives the events in place of Qt; see Send().
AccessibilityEventHook g_eventHook;

// The callers build their events on the stack, so a hook must read what it needs during the call
// and not keep the pointer.
void Send(QAccessibleEvent* event) {
    if (g_eventHook) {
        g_eventHook(event);
    } else {
        QAccessible::updateAccessibility(event);
    }
}

// Finds the board interface of a dialog for NotifyBoardAccessibility. The constructor of
// CBoardAccessible enters it and the destructor takes it out, so the pointers held here are not
// owned.
std::map<const CMainDlg*, CBoardAccessible*>& Boards() {
    static std::map<const CMainDlg*, CBoardAccessible*> boards;
    return boards;
}

// The board: a table of 9 rows and 9 columns over the board area. It tells what the window shows, from a
// copy of the board taken when asked; NotifyBoardAccessibility tells what changed since it last told.
class CBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The area must be a direct child of a CMainDlg, which DialogFactory checks by template before
    // it gets here. Cells are stored row by row: x = 4, y = 2 is index 2 * 9 + 4 = 22, and the
    // same formula is used for m_ids, m_names and the cursor.
    explicit CBoardAccessible(QWidget* area)
        : QAccessibleWidget(area, QAccessible::Table), m_pDlg(static_cast<CMainDlg*>(area->parentWidget())) {
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                auto cell = std::make_unique<CCellAccessible>(this, x, y);
                // The id is kept because a registered interface has to be deleted through the
                // registry, which the destructor does.
                m_ids[y * 9 + x] = QAccessible::registerAccessibleInterface(cell.get());
                m_cells[y * 9 + x] = cell.release();  // the registry owns it from now on
            }
        }
        // The dialog may still be under construction: what it shows is first read when asked.
        Boards()[m_pDlg] = this;
    }
    ~CBoardAccessible() override {
        const auto it = Boards().find(m_pDlg);
        // A newer interface for the same dialog may have taken over the entry; erasing it without
        // this check would cut that one off from notifications.
        if (it != Boards().end() && it->second == this) Boards().erase(it);
        for (QAccessible::Id id : m_ids) QAccessible::deleteAccessibleInterface(id);
    }

    CMainDlg* Dialog() const { return m_pDlg; }

    // What the window shows now, as painted.
    CBoardView Take() const { return m_pDlg->m_midEnd.GetView(); }
    static std::array<QString, 81> Names(const CBoardView& now) {
        std::array<QString, 81> names;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) names[y * 9 + x] = DescribeCell(now, x, y);
        return names;
    }
    // Compares the view with what was last told and sends events for the differences alone. If a 5
    // is typed at x = 4, y = 2, the name at index 22 goes from blank to 5 and that cell gets an
    // event; other cells get one only if their own text changed too, for instance by becoming a
    // duplicate. Changed names go first, then the hint, then the focus.
    void Notify() {
        const CBoardView now = Take();
        const std::array<QString, 81> names = Names(now);
        for (int i = 0; i < 81; ++i) {  // the first time, every cell: nothing was told before
            if (names[i] == m_names[i]) continue;
            QAccessibleEvent event(m_cells[i], QAccessible::NameChanged);
            Send(&event);
        }
        m_names = names;
        if (now.strHint != m_last.strHint) {  // a hint is read out as the board's description
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            Send(&event);
        }
        // Must be worked out before m_last is overwritten. m_bTold makes the first call count as a
        // move even when the cursor stands where a default view has it, and a change of mode
        // counts although the cursor may not have moved.
        const bool bMoved = !m_bTold || m_last.nCursorX != now.nCursorX || m_last.nCursorY != now.nCursorY ||
                            m_last.nMode != now.nMode;
        m_last = now;
        m_bTold = true;
        // The dialog itself holds the keyboard focus while the player moves over the board, so Qt
        // sees no focus change between cells; this event makes a reader speak the new cell.
        if (bMoved && now.bBoard && m_pDlg->hasFocus()) {
            QAccessibleEvent event(CursorCell(now), QAccessible::Focus);
            Send(&event);
        }
    }

    // Does no range check: both cursor coordinates must be 0 to 8.
    CCellAccessible* CursorCell(const CBoardView& now) const {
        return m_cells[now.nCursorY * 9 + now.nCursorX];
    }
    QString CellName(int x, int y) const { return DescribeCell(Take(), x, y); }
    bool IsCursor(int x, int y) const { return Take().IsCursor(x, y); }
    bool IsGiven(int x, int y) const { return Take().Cell(x, y).bGiven; }
    // GetCellRect counts from the dialog's corner, while accessibility rectangles are in screen
    // coordinates. Building the QRect from a corner and a size avoids its convention that right
    // and bottom lie inside the rectangle.
    QRect CellRect(int x, int y) const {
        const CRect rc = Dialog()->GetCellRect(x, y);
        return QRect(Dialog()->mapToGlobal(QPoint(rc.left, rc.top)), QSize(rc.Width(), rc.Height()));
    }

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QTr("Window", "盤面");
        if (t == QAccessible::Description) {
            // The sentence speaks of colours: the cells that have them follow, by row and column.
            const CBoardView view = Take();
            if (view.strHintCells.empty()) return QString::fromStdString(view.strHint);
            return QString::fromStdString(view.strHint + "\n" + view.strHintCells);
        }
        return {};
    }
    // geometry() is relative to the parent widget, which is the dialog, so the dialog does the
    // mapping to the screen.
    QRect rect() const override {
        const QRect area = widget()->geometry();
        return QRect(Dialog()->mapToGlobal(area.topLeft()), area.size());
    }
    // Built from nothing rather than from the base class, because the focus belongs to the dialog
    // and not to the area widget. In title mode the board counts as invisible and unfocused even
    // though its interface exists; the cells take both flags from here.
    QAccessible::State state() const override {
        QAccessible::State state;
        const bool bShown = m_pDlg->m_nMode != CMainDlg::kTitleMode;
        state.invisible = !bShown || !m_pDlg->isVisible();
        state.focusable = true;
        state.focused = bShown && m_pDlg->hasFocus();
        return state;
    }
    int childCount() const override { return 81; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < 81 ? m_cells[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < 81; ++i)
            if (m_cells[i] == child) return i;
        return -1;
    }
    // Uses the same condition as state(), so the board names a focused cell exactly when it
    // reports itself focused.
    QAccessibleInterface* focusChild() const override {
        return state().focused ? CursorCell(Take()) : nullptr;
    }
    // Takes screen coordinates, like rect(). A point on no cell, such as outside the board, gives
    // null.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < 81; ++i)
            if (m_cells[i]->rect().contains(x, y)) return m_cells[i];
        return nullptr;
    }
    QStringList actionNames() const override { return {}; }
    // The table interface is a second base class of this object, so it must be handed out here;
    // other types go to the widget's own cast.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Row comes first here, unlike the (x, y) order of the other methods.
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row >= 0 && row < 9 && column >= 0 && column < 9 ? m_cells[row * 9 + column] : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Indices count from 0 and the spoken numbers from 1, as in DescribeCell: column 0 is read as
    // 1列.
    QString columnDescription(int column) const override { return QTr("Window", "%1列").arg(column + 1); }
    QString rowDescription(int row) const override { return QTr("Window", "%1行").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 9; }
    int rowCount() const override { return 9; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    CMainDlg* m_pDlg;
    std::array<CCellAccessible*, 81> m_cells{};
    std::array<QAccessible::Id, 81> m_ids{};
    std::array<QString, 81> m_names;  // as last told
    CBoardView m_last;                // as last told
    // False until the first Notify(); until then m_names and m_last hold nothing that was told.
    bool m_bTold = false;
};

// The board deletes its cells in its destructor, so m_board stays usable for as long as a cell
// exists.
bool CCellAccessible::isValid() const {
    return m_board->isValid();
}
QWindow* CCellAccessible::window() const {
    return m_board->window();
}
QAccessibleInterface* CCellAccessible::parent() const {
    return m_board;
}
QAccessibleInterface* CCellAccessible::table() const {
    return m_board;
}
// Everything a reader needs is in the name; other kinds of text are empty.
QString CCellAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? m_board->CellName(m_x, m_y) : QString();
}
QRect CCellAccessible::rect() const {
    return m_board->CellRect(m_x, m_y);
}
// Focus needs both the board's focus and the cursor, so at most one cell has it. Given digits are
// read-only.
QAccessible::State CCellAccessible::state() const {
    QAccessible::State state;
    const QAccessible::State board = m_board->state();
    state.invisible = board.invisible;
    state.focusable = true;
    state.focused = board.focused && m_board->IsCursor(m_x, m_y);
    state.readOnly = m_board->IsGiven(m_x, m_y);
    return state;
}

// Decides by the object and its control number, not by the class name. Null leaves the object to
// Qt's other factories. The casts below rely on the numbers: a control numbered as a radio button
// must be a QAbstractButton, and one numbered as a group must be a QGroupBox.
QAccessibleInterface* DialogFactory(const QString& /*className*/, QObject* object) {
    // Comes before the control checks, so a dialog whose parent is another dialog is still treated
    // as a dialog.
    if (auto* dlg = qobject_cast<CDialog*>(object)) return new CDialogAccessible(dlg);
    CDialog* dlg = DialogOf(object);
    if (dlg == nullptr) return nullptr;
    const int nID = ControlId(object);
    // The main dialog's board area; a dialog still being built is the main dialog when it has that area.
    if (nID == kBoardArea && dlg->GetDialogTemplateId() == IDD_MAIN)
        return new CBoardAccessible(static_cast<QWidget*>(object));
    if (const RadioGroup* group = GroupOfRadio(nID))
        return new CRadioAccessible(static_cast<QAbstractButton*>(object), *group);
    if (const RadioGroup* group = GroupOfBox(nID))
        return new CRadioGroupAccessible(static_cast<QGroupBox*>(object), *group);
    return nullptr;
}

}  // namespace

// Gives position, content, then flags. A given 5 at x = 4, y = 2 reads "3行 5列 5 固定". Notify()
// compares these texts to find changed cells, so whatever is added here is also announced when it
// changes.
QString DescribeCell(const CBoardView& view, int x, int y) {
    const CCellView& cell = view.Cell(x, y);
    QString text = QTr("Window", "%1行 %2列 ").arg(y + 1).arg(x + 1);
    if (cell.nDigit != 0) {
        text += QString::number(cell.nDigit);
    } else if (cell.wMarks != 0) {
        // An empty cell with the player's pencil marks says them, in the order they show.
        text += QTr("Window", "メモ");
        // Digit d is bit d - 1: marks of binary 1001 read as " 1 4". A cell with a digit never
        // gets here, so its marks are not spoken.
        for (int d = 1; d <= 9; ++d)
            if ((cell.wMarks & (1u << (d - 1))) != 0) text += QLatin1Char(' ') + QString::number(d);
    } else {
        text += QTr("Window", "空き");
    }
    if (cell.bGiven) text += QTr("Window", " 固定");
    if (cell.bConflict) text += QTr("Window", " 重複");
    return text;
}

// The static makes the first call install the factory and later calls do nothing. Call it before
// accessibility is asked about any dialog, since Qt keeps the interface it has already made for an
// object.
void InstallDialogAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&DialogFactory);
        return true;
    }();
    (void)installed;
}

// The buddy ties the label to the time it names. The time and records controls must already exist,
// because they are used without a check. The descriptions are translated once, here, so after a
// change of language they stay as they are until this is called again.
void SetUpMainDlgAccessibility(CMainDlg* pDlg) {
    if (auto* label = qobject_cast<QLabel*>(pDlg->GetDlgItem(kElapsedLabel)))
        label->setBuddy(pDlg->GetDlgItem(kElapsedTime));
    pDlg->GetDlgItem(kElapsedTime)->setAccessibleDescription(QTr("Window", "経過時間"));
    pDlg->GetDlgItem(kRecords)->setAccessibleDescription(QTr("Window", "ハイスコア"));
}

// A dialog has an entry only once its board interface has been made; before that there is nothing
// to tell, and the call costs one lookup.
void NotifyBoardAccessibility(CMainDlg* pDlg) {
    const auto it = Boards().find(pDlg);
    if (it != Boards().end()) it->second->Notify();
}

// An empty hook sends the events to Qt again.
void SetAccessibilityEventHook(AccessibilityEventHook hook) {
    g_eventHook = std::move(hook);
}
