// A modal dialog built from a dialog template: controls at their dialog-unit rectangles, push-like radio
// groups, and the OK and Cancel commands.
#pragma once

#include <QDialog>
#include <QFont>
#include <QTransform>
#include <map>
#include <utility>
#include <vector>

#include "res/DialogTemplates.h"

class QButtonGroup;

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(int nIDTemplate, QWidget* pParent = nullptr);

    // Runs the dialog modally, through the prompts seam; answers IDOK or IDCANCEL.
    int DoModal();
    // Shows the dialog without a modal loop of its own (the caller's loop serves it), after OnInitDialog.
    void Create();

    QWidget* GetDlgItem(int nID) const;
    // Shows the caption and the template's texts in the current language again.
    void RetranslateTemplate();
    int GetDialogTemplateId() const { return m_nIDTemplate; }
    // true: controls into members; false: members into controls.
    bool UpdateData(bool bSaveAndValidate = true);
    void EndDialog(int nResult);

    // Pixels of a dialog-unit rectangle for this dialog's font.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;

    // Scaling (DialogScale.cpp). Once enabled, the dialog can be resized: the template's size is its
    // default (less on a screen too small for it), six tenths of it the least, and its controls and fonts
    // grow and shrink with it, keeping their proportions, centred in the window.
    void EnableScaling();
    double GetScale() const { return m_dScale; }
    // The size the template gives at the dialog font: the window's size at scale 1.
    QSize GetTemplateSize() const { return m_templateSize; }
    // Template pixels (the layout at the template's size) to window pixels.
    QTransform GetTemplateTransform() const;
    // A control's rectangle in template pixels.
    QRect GetItemTemplateRect(int nID) const;

protected:
    virtual bool OnInitDialog() { return true; }
    virtual void DoDataExchange(bool /*bSaveAndValidate*/) {}
    virtual void OnOK();
    virtual void OnCancel();

    // Dialog data exchange of a radio group, named by its first button: the index of the checked button,
    // -1 for none.
    void DDX_Radio(bool bSaveAndValidate, int nFirstID, int& nValue);
    // A check box: 1 checked, 0 not.
    void DDX_Check(bool bSaveAndValidate, int nID, int& nValue);

    void resizeEvent(QResizeEvent* event) override;

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

private:
    void BuildControls(const CDialogTemplate& tmpl);
    void InitOnce();
    void LayOut();
    // A word longer than its push button (a translation's) is drawn smaller until it fits.
    void FitButtonTexts();

    int m_nIDTemplate;
    int m_nBaseX = 0;
    int m_nBaseY = 0;
    bool m_bInitialised = false;
    std::map<int, QWidget*> m_items;
    std::vector<std::pair<QWidget*, const CControlTemplate*>> m_texts;  // the controls with a text
    std::map<int, QButtonGroup*> m_radioGroups;
    std::vector<std::pair<QWidget*, QRect>> m_templateRects;
    QFont m_templateFont;
    QSize m_templateSize;
    bool m_bScaling = false;
    double m_dScale = 1.0;
    QPoint m_origin;
};
