// The player's files, from the storage layer.
#include "play/PlayerFiles.h"

#include "storage/PuzzleFolder.h"
#include "storage/RecordStore.h"
#include "storage/StageBank.h"

namespace playerfiles {

// Passes the window's requests on to the storage layer, dropping the failure details where the
// caller gets no report. The count here is a constant of its own, so the build stops if it departs
// from the storage layer's.
static_assert(kStageCount == ::kStageCount);

int GetBestTime(int nKind, int nLevel) {
    return g_records.GetBestOf(nKind, nLevel);
}

std::string GetRecordsPath() {
    return g_records.GetFilePath();
}

std::string GetStagePath(int nStage) {
    // The leading :: is needed: without it this function would call itself.
    return ::GetStagePath(nStage);
}

std::vector<std::pair<std::string, platform::FileError>> LoadStages(CBoard (&bank)[kStageCount]) {
    return ::LoadStageBank(bank);
}

DealOptions LoadOptions() {
    DealOptions options;
    SFileFailure failure;
    LoadDealOptions(options, failure);
    return options;
}

bool SaveOptions(const DealOptions& options, SFileFailure& failure) {
    // Named, so that it lives until the function returns and the save runs within its lifetime; a
    // bare temporary would end before it.
    CSettingsLockAttempt once;
    return SaveDealOptions(options, failure);
}

std::string GetPuzzleFolder() {
    return LoadPuzzleFolder();
}

void KeepPuzzleFolder(const std::string& strFolder) {
    CSettingsLockAttempt once;
    SFileFailure failure;
    SavePuzzleFolder(strFolder, failure);
}

std::optional<WindowPlace> GetWindowPlace() {
    return LoadWindowPlace();
}

void KeepWindowPlace(const WindowPlace& place) {
    CSettingsLockAttempt once;
    SFileFailure failure;
    SaveWindowPlace(place, failure);
}

}  // namespace playerfiles
