// The settings dialog: which puzzles the game deals (the usual deal or puzzles with one solution), whether
// each deal starts from a random symmetry of the stage, the board's two highlights, the language of the
// window and the board's colours. OK keeps the choice for GetOptions; Escape leaves it as it was.
#pragma once

#include <QComboBox>

#include "play/PlayerFiles.h"
#include "ui/Dialog.h"
#include "ui/Translations.h"

class CSettingsDlg : public CDialog {
    Q_OBJECT
public:
    explicit CSettingsDlg(const DealOptions& options = {}, QWidget* pParent = nullptr)
        : CDialog(IDD_SETTINGS, pParent), m_options(options) {
        m_nPuzzleKind = static_cast<int>(options.kind);
        m_nShuffle = options.bShuffle ? 1 : 0;
        m_nShadeUnits = options.bShadeUnits ? 1 : 0;
        m_nSameDigit = options.bSameDigit ? 1 : 0;
        m_nTheme = static_cast<int>(options.theme);
    }

    const DealOptions& GetOptions() const { return m_options; }

    int m_nPuzzleKind;  // 0 いつもの問題, 1 解が一つの問題
    int m_nShuffle;     // 毎回ちがう盤面
    int m_nShadeUnits;  // 行・列・ブロックを塗る
    int m_nSameDigit;   // 同じ数字を塗る
    int m_nTheme;       // 0 明るい, 1 暗い, 2 システムに合わせる

protected:
    bool OnInitDialog() override {
        auto* languages = static_cast<QComboBox*>(GetDlgItem(IDC_LANGUAGE));
        for (const SLanguage& language : AvailableLanguages()) {
            languages->addItem(language.name, QString::fromStdString(language.code));
            if (language.code == m_options.strLanguage ||
                (language.code == kSourceLanguage && m_options.strLanguage.empty()))
                languages->setCurrentIndex(languages->count() - 1);
        }
        UpdateData(false);
        // OK, the default button, takes the first key: Space or Enter closes the dialog as it is.
        GetDlgItem(IDOK)->setFocus();
        return true;
    }
    void DoDataExchange(bool bSaveAndValidate) override {
        DDX_Radio(bSaveAndValidate, IDC_PUZZLE_CLASSIC, m_nPuzzleKind);
        DDX_Check(bSaveAndValidate, IDC_SHUFFLE, m_nShuffle);
        DDX_Check(bSaveAndValidate, IDC_SHADE_UNITS, m_nShadeUnits);
        DDX_Check(bSaveAndValidate, IDC_SAME_DIGIT, m_nSameDigit);
        DDX_Radio(bSaveAndValidate, IDC_THEME_LIGHT, m_nTheme);
    }
    void OnOK() override {
        UpdateData(true);
        const std::string language =
            static_cast<QComboBox*>(GetDlgItem(IDC_LANGUAGE))->currentData().toString().toStdString();
        m_options = {m_nPuzzleKind == 1 ? PuzzleKind::Unique : PuzzleKind::Classic, m_nShuffle != 0,
                     m_nShadeUnits != 0, m_nSameDigit != 0,
                     // Japanese stays out of the file: absent means Japanese.
                     language == kSourceLanguage ? std::string() : language,
                     m_nTheme == 1   ? Theme::Dark
                     : m_nTheme == 2 ? Theme::System
                                     : Theme::Light};
        EndDialog(IDOK);
    }

private:
    DealOptions m_options;
};
