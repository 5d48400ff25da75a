// The context menu's printing: the print dialog over the board as it shows now.
#include "ui/MainDlg.h"
#include "ui/PrintDlg.h"

void CMainDlg::OnPrint() {
    CPrintDlg dialog(this, m_midEnd.GetView(), m_nStage, m_nLevel, m_dealOptions);
    dialog.exec();
}
