// What assistive technology (a screen reader) sees of the main dialog: the stage and level choices as radio
// buttons in groups named after their group boxes, the board as a table of 81 cells, and labelled texts.
#pragma once

#include <QString>
#include <functional>

struct CBoardView;
class CMainDlg;
class QAccessibleEvent;

// Installs the interfaces of the dialogs and their controls; before the first dialog is built, since Qt keeps
// the interface it first made for an object.
void InstallDialogAccessibility();
// Labels the main dialog's texts. Call from the dialog's constructor, once its controls exist.
void SetUpMainDlgAccessibility(CMainDlg* pDlg);

// Tells assistive technology what changed on the board since it was last told: the cell under the cursor
// takes the focus when the cursor moved, and cells whose description changed say so. The caller must not hold
// the board lock. Costs nothing while no assistive technology looks at the board.
void NotifyBoardAccessibility(CMainDlg* pDlg);

// The spoken description of a cell, x the column and y the row (0..8): where it is, its digit or that it is
// empty, and whether the digit was given or repeats, as the view shows it.
QString DescribeCell(const CBoardView& view, int x, int y);

// Tests: the board's events go to this function instead of Qt (which drops them while no assistive technology
// listens); an empty function sends them to Qt again.
using AccessibilityEventHook = std::function<void(QAccessibleEvent*)>;
void SetAccessibilityEventHook(AccessibilityEventHook hook);
