// The settings dialog: for now it holds nothing but its OK button.
#pragma once

#include "ui/Dialog.h"

class CSettingsDlg : public CDialog {
    Q_OBJECT
public:
    explicit CSettingsDlg(QWidget* pParent = nullptr) : CDialog(IDD_SETTINGS, pParent) {}
};
