// The context menu's printing: the print dialog over the board as it shows now, the clock held meanwhile.
#include "ui/MainDlg.h"
#include "ui/PrintDlg.h"

void CMainDlg::OnPrint() {
    // The board is taken as it shows before the clock's pause hides it.
    CPrintDlg dialog(this, m_midEnd.GetView(), m_nStage, m_nLevel, m_dealOptions);
    const CClockHold hold(*this);
    dialog.exec();
}
