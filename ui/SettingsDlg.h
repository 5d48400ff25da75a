// The settings dialog: which puzzles the game deals (the usual deal or puzzles with one solution) and whether
// each deal starts from a random symmetry of the stage. OK keeps the choice in g_records, which writes it to
// "Setting.ini" with the records; Escape leaves it as it was.
#pragma once

#include "storage/RecordStore.h"
#include "ui/Dialog.h"

class CSettingsDlg : public CDialog {
    Q_OBJECT
public:
    explicit CSettingsDlg(QWidget* pParent = nullptr) : CDialog(IDD_SETTINGS, pParent) {
        m_nPuzzleKind = g_records.m_nPuzzleKind;
        m_nShuffle = g_records.m_nShuffle;
    }

    int m_nPuzzleKind;  // 0 いつもの問題, 1 解が一つの問題
    int m_nShuffle;     // 毎回ちがう盤面

protected:
    bool OnInitDialog() override {
        UpdateData(false);
        // OK, the default button, takes the first key: Space or Enter closes the dialog as it is.
        GetDlgItem(IDOK)->setFocus();
        return true;
    }
    void DoDataExchange(bool bSaveAndValidate) override {
        DDX_Radio(bSaveAndValidate, 1041, m_nPuzzleKind);
        DDX_Check(bSaveAndValidate, 1043, m_nShuffle);
    }
    void OnOK() override {
        UpdateData(true);
        g_records.m_nPuzzleKind = m_nPuzzleKind == 1 ? 1 : 0;
        g_records.m_nShuffle = m_nShuffle;
        EndDialog(IDOK);
    }
};
