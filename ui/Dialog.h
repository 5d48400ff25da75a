// A modal dialog built from a dialog template: controls at their dialog-unit rectangles, push-like radio
// groups, and the OK and Cancel commands.
#pragma once

#include <QDialog>
#include <map>

#include "res/DialogTemplates.h"

class QButtonGroup;

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(int nIDTemplate, QWidget* pParent = nullptr);

    // Runs the dialog modally; answers IDOK or IDCANCEL.
    int DoModal();
    // Shows the dialog without a modal loop of its own (the caller's loop serves it), after OnInitDialog.
    void Create();

    QWidget* GetDlgItem(int nID) const;
    int GetDialogTemplateId() const { return m_nIDTemplate; }
    // true: controls into members; false: members into controls.
    bool UpdateData(bool bSaveAndValidate = true);
    void EndDialog(int nResult);

    // Pixels of a dialog-unit rectangle for this dialog's font.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;

protected:
    virtual bool OnInitDialog() { return true; }
    virtual void DoDataExchange(bool /*bSaveAndValidate*/) {}
    virtual void OnOK();
    virtual void OnCancel();

    // Dialog data exchange of a radio group, named by its first button: the index of the checked button,
    // -1 for none.
    void DDX_Radio(bool bSaveAndValidate, int nFirstID, int& nValue);

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

private:
    void BuildControls(const CDialogTemplate& tmpl);
    void InitOnce();

    int m_nIDTemplate;
    int m_nBaseX = 0;
    int m_nBaseY = 0;
    bool m_bInitialised = false;
    std::map<int, QWidget*> m_items;
    std::map<int, QButtonGroup*> m_radioGroups;
};
