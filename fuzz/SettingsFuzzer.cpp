// A "Setting.ini" of arbitrary bytes through the record store: load, save and load again give the same
// values.
#include "FuzzFiles.h"
#include "platform/ModulePath.h"
#include "storage/RecordStore.h"
#include "storage/TextNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::SetExecutableDirectoryForTesting(ScratchFolder());
    WriteBytes(ScratchFolder() + "/Setting.ini", data, size);
    CRecordStore first;
    first.Load();
    FUZZ_CHECK(first.Save());
    CRecordStore second;
    second.Load();
    for (int level = 0; level < 5; ++level) {
        FUZZ_CHECK(second.GetBest(level) == first.GetBest(level));
        FUZZ_CHECK(second.m_dTime[level] == static_cast<double>(WholePart(first.m_dTime[level])));
    }
    FUZZ_CHECK(second.m_nPlayNum == first.m_nPlayNum);
    return 0;
}
