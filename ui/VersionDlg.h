// The version dialog: icon, name and version, and OK.
#pragma once

#include "ui/Dialog.h"

class CVersionDlg : public CDialog {
    Q_OBJECT
public:
    CVersionDlg() : CDialog(IDD_VERSION, nullptr) {}
};
