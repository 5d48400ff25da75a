// The main window's place in "Setting.ini".
#include "storage/WindowPlace.h"

#include <cctype>
#include <string>

#include "storage/ProfileFile.h"
#include "storage/TextNumber.h"

namespace {

// Loads and saves four numbers of the settings file as one window place. Both ways go through
// kKeys by position, so its order has to match left, top, width, height in the loader and in the
// saver's value array. Loading is all or nothing, while saving goes key by key.
constexpr const char* kKeys[4] = {"WindowLeft", "WindowTop", "WindowWidth", "WindowHeight"};

// A whole number and nothing else but blanks around it: a value that is no number is no place.
bool ReadNumber(CProfileFile& file, const char* key, int& value) {
    std::string text;
    if (file.ReadValue("Option", key, text) != 0) return false;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // An empty text or a lone minus leaves i at digits and is refused. 999999 passes and 1234567
    // does not, which also keeps the value well inside an int.
    if (i == digits || i - digits > 6) return false;  // a desktop is never a million pixels away
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i != text.size()) return false;
    value = TextToInt(text);
    return true;
}

}  // namespace

std::optional<WindowPlace> LoadWindowPlace() {
    std::optional<WindowPlace> place;
    SFileFailure failure;
    ReadSettingsFile(
        [&](CProfileFile& file) {
            WindowPlace read;
            // The keys fill a local, so a failure at the third one still leaves place empty. left
            // and top may be negative.
            if (ReadNumber(file, kKeys[0], read.left) && ReadNumber(file, kKeys[1], read.top) &&
                ReadNumber(file, kKeys[2], read.width) && ReadNumber(file, kKeys[3], read.height) &&
                read.width > 0 && read.height > 0)
                place = read;
        },
        failure);
    return place;
}

bool SaveWindowPlace(const WindowPlace& place, SFileFailure& failure) {
    return UpdateSettingsFile(
        [&](CProfileFile& file) {
            const int values[4] = {place.left, place.top, place.width, place.height};
            bool ok = true;
            for (int i = 0; i < 4; ++i) {
                std::string old;
                const std::string value = std::to_string(values[i]);
                if (file.ReadValue("Option", kKeys[i], old) == 0 && old == value) continue;
                // The write stands before "&& ok" so that it runs even after an earlier key
                // failed; the other way round, one failure would skip the remaining keys.
                ok = file.WriteValue("Option", kKeys[i], value, 0) == 0 && ok;
            }
            return ok;
        },
        failure);
}
