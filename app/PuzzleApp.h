// The application: loads the records, runs the main dialog, saves the records.
#pragma once

class CPuzzleApp {
public:
    // Runs the whole program inside an existing QApplication; answers the process's exit code.
    int InitInstance();
};
