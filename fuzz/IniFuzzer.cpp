// The INI reader over arbitrary bytes: reads never fail or overrun, a text parsed once answers as the file
// does, and a value written reads back.
#include "FuzzFiles.h"
#include "platform/FileReplace.h"
#include "platform/ProfileApi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > platform::kMaxFileSize) return 0;  // refused unread, as the tests show
    const std::string path = ScratchFolder() + "/a.ini";
    WriteBytes(path, data, size);
    static const char* const kSections[] = {"00", "22", "Score", "Data", "s", ""};
    static const char* const kKeys[] = {"00", "21", "Score1", "Time5", "PlayNum", "k", ""};
    const platform::CProfileText text(std::string(reinterpret_cast<const char*>(data), size));
    char buffer[400];
    for (const char* section : kSections) {
        for (const char* key : kKeys) {
            const std::size_t n =
                platform::GetPrivateProfileString(section, key, "", buffer, sizeof buffer, path);
            FUZZ_CHECK(n < sizeof buffer && buffer[n] == '\0');
            // A load that parses the text once finds the same.
            char again[400];
            FUZZ_CHECK(text.GetString(section, key, "", again, sizeof again) == n);
            FUZZ_CHECK(std::string(again, n) == std::string(buffer, n));
        }
    }
    // A write in memory and a write of the file make the same text.
    platform::CProfileText written = text;
    FUZZ_CHECK(written.WriteString("Score", "Score1", "42"));
    FUZZ_CHECK(platform::WritePrivateProfileString("Score", "Score1", "42", path));
    std::string onDisk;
    FUZZ_CHECK(platform::ReadWholeFile(path, onDisk) == platform::ReadResult::Ok &&
               onDisk == written.GetText());
    FUZZ_CHECK(platform::GetPrivateProfileString("Score", "Score1", "", buffer, sizeof buffer, path) == 2);
    FUZZ_CHECK(std::string(buffer) == "42");
    return 0;
}
