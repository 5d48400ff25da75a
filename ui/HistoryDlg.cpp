// The 成績 dialog.
#include "ui/HistoryDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "res/WindowWords.h"
#include "ui/HistoryPlot.h"
#include "ui/Resources.h"
#include "ui/Translations.h"

namespace {

// Whole values are written without decimals and others with one: 83 gives "83" and 83.5 gives
// "83.5", each followed by the word for seconds. The whole-number times of the table pass through
// here too.
QString Seconds(double seconds) {
    // A median between two games may end in a half.
    const bool bWhole = std::floor(seconds) == seconds;
    return QString::number(seconds, 'f', bWhole ? 0 : 1) + QTr(words::kSeconds);
}

// The caller hands the item to the table with setItem, which then owns it.
QTableWidgetItem* Cell(const QString& text, bool bNumber) {
    auto* item = new QTableWidgetItem(text);
    // Leaves out the editable flag, so the cell can be chosen and copied from but not changed.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(bNumber ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

}  // namespace

// The entries are read only during construction and not kept; the table and every later ShowRow
// work from m_figures, indexed by kind and then level.
CHistoryDlg::CHistoryDlg(const std::vector<SHistoryEntry>& entries, QWidget* pParent)
    : QDialog(pParent), m_figures(SumUpHistory(entries)) {
    setWindowTitle(QTr(words::kHistoryTitle));
    setWindowIcon(ProgramIcon());
    auto* layout = new QVBoxLayout(this);

    // Ten rows are two kinds times five levels, in the order RowOf gives. The same counts stand in
    // the loops below and in ShowRow, and have to change together.
    m_pTable = new QTableWidget(10, 7, this);
    m_pTable->setObjectName(QStringLiteral("historyTable"));
    QStringList headers;
    for (const CText& column : words::kHistoryColumns) headers << QTr(column);
    m_pTable->setHorizontalHeaderLabels(headers);
    m_pTable->verticalHeader()->hide();
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QString none = QString::fromUtf8(words::kHistoryNone);
    for (int nKind = 0; nKind < 2; ++nKind) {
        for (int nLevel = 0; nLevel < 5; ++nLevel) {
            const CHistoryFigures& figures = m_figures[nKind][nLevel];
            const int row = RowOf(nKind, nLevel);
            // Without a time there is no best, median or last to show, so those three cells get
            // the "none" text, while the two counts are still written as numbers.
            const bool bTimes = !figures.times.empty();
            m_pTable->setItem(row, 0, Cell(QTr(words::kKindNames[nKind]), false));
            m_pTable->setItem(row, 1, Cell(QTr(words::kLevelNames[nLevel]), false));
            m_pTable->setItem(row, 2, Cell(QString::number(figures.nPlayed), true));
            m_pTable->setItem(row, 3, Cell(QString::number(figures.nFinished), true));
            m_pTable->setItem(row, 4, Cell(bTimes ? Seconds(figures.nBest) : none, true));
            m_pTable->setItem(row, 5, Cell(bTimes ? Seconds(figures.dMedian) : none, true));
            m_pTable->setItem(row, 6, Cell(bTimes ? Seconds(figures.nLast) : none, true));
        }
    }
    // The names as wide as they need, the figures sharing the rest.
    m_pTable->resizeColumnsToContents();
    // Read while the columns still have the width of their contents; once the stretch mode is set
    // below, the widths depend on the window instead.
    const int tableWidth = m_pTable->horizontalHeader()->length() + 2 * m_pTable->frameWidth();
    m_pTable->setMinimumWidth(tableWidth);
    for (int column = 0; column < 7; ++column)
        m_pTable->horizontalHeader()->setSectionResizeMode(
            column, column < 2 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    // Every row shows without scrolling.
    int height = m_pTable->horizontalHeader()->height() + 2 * m_pTable->frameWidth();
    for (int row = 0; row < m_pTable->rowCount(); ++row) height += m_pTable->rowHeight(row);
    m_pTable->setMinimumHeight(height);
    // Equal minimum and maximum fix the table's height, so extra height of the window goes to the
    // plot, which is added with a stretch of 1.
    m_pTable->setMaximumHeight(height);
    layout->addWidget(m_pTable);

    auto* note = new QLabel(QTr(words::kHistoryNote), this);
    note->setWordWrap(true);
    layout->addWidget(note);

    m_pPlot = new CHistoryPlot(this);
    layout->addWidget(m_pPlot, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Connected after the plot exists, because ShowRow draws into it. Only the first argument of
    // the signal, the new row, is used.
    connect(m_pTable, &QTableWidget::currentCellChanged, this, [this](int row) { ShowRow(row); });
    // The row of the last game of a level, so the picture opens on what was just played.
    int start = 0;
    // Goes from the newest entry back, passing over those with stage 0 or a level outside 0 to 4,
    // which have no row to open on. A last game of the unique kind at level 2 gives row 1 * 5 + 2
    // = 7. If no entry fits, the first row stays chosen.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->nStage == 0 || entry->nLevel < 0 || entry->nLevel > 4) continue;
        start = RowOf(entry->kind == PuzzleKind::Unique ? 1 : 0, entry->nLevel);
        break;
    }
    m_pTable->setCurrentCell(start, 0);
    // Called directly as well, so the plot is filled even if setting the current cell emits no
    // change. Showing the same row twice does no harm.
    ShowRow(start);
    resize(sizeHint().expandedTo(QSize(tableWidth + 80, 0)));
}

void CHistoryDlg::ShowRow(int nRow) {
    // Qt reports row -1 when no cell is current; the picture then stays as it was.
    if (nRow < 0 || nRow >= 10) return;
    // Undoes RowOf: row 7 is kind 7 / 5 = 1 and level 7 % 5 = 2.
    const CHistoryFigures& figures = m_figures[nRow / 5][nRow % 5];
    m_pPlot->SetTimes(figures.times, figures.nBestIndex);
    m_pPlot->setAccessibleName(QString::fromStdString(
        Fill(Tr(words::kKindAndLevel), {Tr(words::kKindNames[nRow / 5]), Tr(words::kLevelNames[nRow % 5])})));
}
