// A "Setting.ini" of arbitrary bytes through the record store: load, save and load again give the same
// values, times as their whole seconds.
#include "FuzzFiles.h"
#include "platform/FileReplace.h"
#include "platform/ModulePath.h"
#include "storage/RecordStore.h"
#include "storage/TextNumber.h"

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
        // A time is written as its whole seconds; a missing one as 0.
        FUZZ_CHECK(second.GetTime(level) == static_cast<double>(WholePart(first.GetTime(level))));
    }
    FUZZ_CHECK(second.GetPlayNum() == first.GetPlayNum());
    return 0;
}
