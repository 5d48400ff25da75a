// 成績: the games played by kind of puzzle and level, with games played and finished and the best, median
// and last times, and below them the picture of the chosen row's times.
#pragma once

#include <QDialog>

#include "play/HistoryFigures.h"

class QTableWidget;
class CHistoryPlot;

class CHistoryDlg : public QDialog {
    Q_OBJECT
public:
    CHistoryDlg(const std::vector<SHistoryEntry>& entries, QWidget* pParent);

    // The row of kind nKind (0, 1) and level nLevel (0..4), as the table lists them.
    static int RowOf(int nKind, int nLevel) { return nKind * 5 + nLevel; }
    QTableWidget* GetTable() const { return m_pTable; }
    CHistoryPlot* GetPlot() const { return m_pPlot; }
    const HistoryTable& GetFigures() const { return m_figures; }

private:
    void ShowRow(int nRow);

    HistoryTable m_figures;
    QTableWidget* m_pTable = nullptr;
    CHistoryPlot* m_pPlot = nullptr;
};
