// The print dialog's controls and its two ways out: a printer, or a PDF file.
#include "ui/PrintDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <ctime>

#include "play/PlayerFiles.h"
#include "res/Strings.h"
#include "ui/FileDialog.h"
#include "ui/PrintPuzzles.h"
#include "ui/Prompts.h"
#include "ui/Translations.h"

namespace {

// Turns the dialog's choices into paper puzzles and sends them to a printer or a PDF. Both buttons
// take the same path: MakePuzzles reads the controls and returns the puzzles, Title gives the
// heading, and PrintPuzzles paints the pages and returns how many it made. The board is the view
// handed to the constructor, while new puzzles are dealt from the stages when a button is pressed.
// The dialog is accepted only once pages were made; a cancelled file or printer choice, or a
// failure, leaves it open.
CPrintDlg::PdfNameHook g_pdfNameHook;

// Ten pages of puzzles at the six to a page that PrintPuzzles uses for more than one: 60 / 6 = 10.
constexpr int kMostPuzzles = 60;

}  // namespace

CPrintDlg::CPrintDlg(QWidget* pParent, const CBoardView& view, int nStage, int nLevel,
                     const DealOptions& options)
    : QDialog(pParent), m_view(view), m_nStage(nStage), m_nLevel(nLevel), m_options(options) {
    setObjectName(QStringLiteral("print"));
    setWindowTitle(QTr("Print", "印刷"));
    auto* layout = new QVBoxLayout(this);

    // The board can be printed where it shows a puzzle: not on the title screen, nor behind the pause.
    const bool bBoard = view.bBoard && !view.bPaused;
    // The button ids are the Content values, so checkedId() can be compared with them directly.
    m_pContent = new QButtonGroup(this);
    // The player's digits are a choice in play mode alone: in create mode PaperPuzzleOf counts
    // every digit as given, and both board choices would print the same.
    const struct {
        Content content;
        CText text;
        bool bEnabled;
    } choices[] = {
        {kGivens, TR_NOOP("Print", "いまの問題 (最初の数字だけ)"), bBoard},
        {kWithPlayersDigits, TR_NOOP("Print", "いまの問題 (入れた数字も)"),
         bBoard && view.nMode == kPlayMode},
        {kNewPuzzles, TR_NOOP("Print", "新しい問題をまとめて"), true},
    };
    for (const auto& choice : choices) {
        auto* radio = new QRadioButton(QTr(choice.text), this);
        radio->setObjectName(QStringLiteral("content%1").arg(choice.content));
        radio->setEnabled(choice.bEnabled);
        m_pContent->addButton(radio, choice.content);
        layout->addWidget(radio);
    }
    // The first choice must be an enabled one, and without a board only the new puzzles are.
    m_pContent->button(bBoard ? kGivens : kNewPuzzles)->setChecked(true);

    auto* sheet = new QGroupBox(QTr("Print", "新しい問題"), this);
    auto* form = new QFormLayout(sheet);
    m_pCount = new QSpinBox(sheet);
    m_pCount->setObjectName(QStringLiteral("count"));
    m_pCount->setRange(1, kMostPuzzles);
    // Six fill one page of two columns and three rows.
    m_pCount->setValue(6);
    form->addRow(QTr("Print", "問題の数"), m_pCount);
    m_pLevel = new QComboBox(sheet);
    m_pLevel->setObjectName(QStringLiteral("level"));
    // Item 0 is grade 1, so the index is the level counted from 0 that DealPaperPuzzles takes.
    for (int nGrade = 1; nGrade <= 5; ++nGrade) m_pLevel->addItem(QString::fromStdString(GradeName(nGrade)));
    m_pLevel->setCurrentIndex(std::clamp(nLevel, 0, 4));
    form->addRow(QTr("Print", "レベル"), m_pLevel);
    m_pKind = new QComboBox(sheet);
    m_pKind->setObjectName(QStringLiteral("kind"));
    // The order matters: MakePuzzles reads index 1 as PuzzleKind::Unique.
    m_pKind->addItem(QTr("Print", "いつもの問題"));
    m_pKind->addItem(QTr("Print", "解が一つの問題"));
    m_pKind->setCurrentIndex(options.kind == PuzzleKind::Unique ? 1 : 0);
    form->addRow(QTr("Print", "種類"), m_pKind);
    layout->addWidget(sheet);

    m_pSolutions = new QCheckBox(QTr("Print", "答えを最後のページに付ける"), this);
    m_pSolutions->setObjectName(QStringLiteral("solutions"));
    layout->addWidget(m_pSolutions);

    auto* buttons = new QDialogButtonBox(this);
    // The box's accepted signal is left unconnected, so a press does not close the dialog by
    // itself; OnPrint calls accept() when the pages are out.
    QPushButton* print = buttons->addButton(QTr("Print", "印刷..."), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("printButton"));
    QPushButton* pdf = buttons->addButton(QTr("Print", "PDF に保存..."), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("pdfButton"));
    buttons->addButton(QTr("Print", "キャンセル"), QDialogButtonBox::RejectRole);
    connect(print, &QPushButton::clicked, this, &CPrintDlg::OnPrint);
    connect(pdf, &QPushButton::clicked, this, &CPrintDlg::OnPdf);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_pContent, &QButtonGroup::idClicked, this, &CPrintDlg::UpdateControls);
    // setChecked() does not emit idClicked, so the first state has to be set by hand.
    UpdateControls();
}

// The count's parent is the group box, so this switches count, level and kind together. The
// solutions box lies outside it and stays usable for every content.
void CPrintDlg::UpdateControls() {
    m_pCount->parentWidget()->setEnabled(m_pContent->checkedId() == kNewPuzzles);
}

// Serves as page heading, PDF title and print job name. The level is named for new puzzles only,
// as the level box has no say over the board's puzzle.
QString CPrintDlg::Title() const {
    return m_pContent->checkedId() == kNewPuzzles
               ? QTr("Print", "ぺるも　%1の問題").arg(m_pLevel->currentText())
               : QTr("Print", "ぺるも");
}

// A board choice gives exactly one puzzle and ignores the seed. New puzzles may come back empty,
// when no stage is complete.
std::vector<SPaperPuzzle> CPrintDlg::MakePuzzles(std::uint32_t nSeed) const {
    const int content = m_pContent->checkedId();
    if (content != kNewPuzzles)
        return {PaperPuzzleOf(m_view, content == kWithPlayersDigits, m_nStage, m_nLevel)};
    CBoard bank[playerfiles::kStageCount];
    playerfiles::LoadStages(bank);  // stages that cannot be read are left out of the deals
    DealOptions options = m_options;
    // The dialog's kind replaces the one from the settings, in a copy; the other deal options pass
    // through unchanged.
    options.kind = m_pKind->currentIndex() == 1 ? PuzzleKind::Unique : PuzzleKind::Classic;
    return DealPaperPuzzles(bank, m_pCount->value(), m_pLevel->currentIndex(), options, nSeed);
}

bool CPrintDlg::WritePdf(const QString& strPath, std::uint32_t nSeed) const {
    const std::vector<SPaperPuzzle> puzzles = MakePuzzles(nSeed);
    QPdfWriter writer(strPath);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Has to come before the painting, since PrintPuzzles takes all its sizes from the device's
    // width and height.
    writer.setResolution(300);
    writer.setTitle(Title());
    writer.setCreator(QStringLiteral("Pelumo"));
    return PrintPuzzles(writer, Title(), puzzles, m_pSolutions->isChecked()) > 0;
}

void CPrintDlg::OnPrint() {
    // The seed is the time in seconds, so a later press deals other puzzles.
    const auto nSeed = static_cast<std::uint32_t>(std::time(nullptr));
    const std::vector<SPaperPuzzle> puzzles = MakePuzzles(nSeed);
    if (puzzles.empty()) {
        prompts::MessageBox(
            this, Tr("Print", "印刷する問題がありません (ステージファイルを読み込めませんでした)。"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(Title());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The empty list was turned away above, so 0 pages here means that the painter could not start
    // on the printer.
    if (PrintPuzzles(printer, Title(), puzzles, m_pSolutions->isChecked()) == 0) {
        prompts::MessageBox(this, Tr("Print", "印刷できませんでした。"));
        return;
    }
    accept();
}

void CPrintDlg::OnPdf() {
    QString path;
    if (g_pdfNameHook) {
        path = g_pdfNameHook();
    } else {
        path = QFileDialog::getSaveFileName(this, QTr("Print", "PDF に保存"),
                                            PuzzleStartFolder() + QStringLiteral("/pelumo.pdf"),
                                            QStringLiteral("PDF (*.pdf)"));
    }
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    if (!WritePdf(path, static_cast<std::uint32_t>(std::time(nullptr)))) {
        prompts::MessageBox(this, Tr("Print", "PDF を保存できませんでした:\n") + path.toStdString());
        return;
    }
    accept();
}

// The hook is shared by all dialogs of the program and stays until it is replaced.
void CPrintDlg::SetPdfNameHook(PdfNameHook hook) {
    g_pdfNameHook = std::move(hook);
}
