// A "Setting.ini" of arbitrary bytes through the record store: load, save and load again give the same
// values.
#include <cstring>

#include "FuzzFiles.h"
#include "platform/FileReplace.h"
#include "platform/ModulePath.h"
#include "storage/RecordStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > platform::kMaxFileSize) return 0;  // refused unread, as the tests show
    platform::SetExecutableDirectoryForTesting(ScratchFolder());
    WriteBytes(ScratchFolder() + "/Setting.ini", data, size);
    CRecordStore first;
    first.Load();
    FUZZ_CHECK(first.Save());
    CRecordStore second;
    second.Load();
    for (int level = 0; level < 5; ++level) {
        FUZZ_CHECK(second.GetBest(level) == first.GetBest(level));
        // A time the file holds keeps its text; a missing one is written as 0.
        FUZZ_CHECK(std::memcmp(&second.m_dTime[level], &first.m_dTime[level], sizeof(double)) == 0);
    }
    FUZZ_CHECK(second.m_nPlayNum == first.m_nPlayNum);
    return 0;
}
