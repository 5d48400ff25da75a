// The application: records in, the modal main dialog, records out.
#include "app/PuzzleApp.h"

#include "storage/RecordStore.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"

int CPuzzleApp::InitInstance() {
    g_records.Load();
    {
        CMainDlg dialog;
        dialog.DoModal();
        // The dialog ended its game thread when it closed, so the records are complete here.
        if (!g_records.Save()) {
            prompts::MessageBox(nullptr, "記録を保存できませんでした。\n" + g_records.GetFilePath());
        }
    }
    return 0;
}
