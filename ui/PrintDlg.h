// The print dialog: the puzzle on the board (its given digits, or with the player's) or a sheet of new
// puzzles of a chosen level and kind, with the solutions on the last pages if asked, to a printer or a PDF
// file.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "play/BoardView.h"
#include "play/PlayerFiles.h"
#include "ui/PrintSheet.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QSpinBox;

class CPrintDlg : public QDialog {
    Q_OBJECT
public:
    enum Content { kGivens = 0, kWithPlayersDigits = 1, kNewPuzzles = 2 };

    // view: the board as the window shows it, nStage and nLevel the window's choices (from 0), options the
    // deal options of the settings.
    CPrintDlg(QWidget* pParent, const CBoardView& view, int nStage, int nLevel, const DealOptions& options);

    // The puzzles that the current choices put on paper; new puzzles are dealt anew with each call, from
    // the given seed.
    std::vector<SPaperPuzzle> MakePuzzles(std::uint32_t nSeed) const;
    // Writes the choices' pages to a PDF file; false when the file could not be written.
    bool WritePdf(const QString& strPath, std::uint32_t nSeed) const;

    // Tests: the name the PDF button's file dialog answers (empty: cancelled); an empty function brings back
    // the real dialog.
    using PdfNameHook = std::function<QString()>;
    static void SetPdfNameHook(PdfNameHook hook);

private:
    void OnPrint();
    void OnPdf();
    void UpdateControls();
    QString Title() const;

    CBoardView m_view;
    int m_nStage;
    int m_nLevel;
    DealOptions m_options;
    QButtonGroup* m_pContent = nullptr;
    QSpinBox* m_pCount = nullptr;
    QComboBox* m_pLevel = nullptr;
    QComboBox* m_pKind = nullptr;
    QCheckBox* m_pSolutions = nullptr;
};
