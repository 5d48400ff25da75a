// The deal options in "Setting.ini".
#include "storage/DealOptions.h"

#include "storage/ProfileFile.h"
#include "storage/TextNumber.h"

namespace {

// Carries the options between section "Option" and a DealOptions, in callbacks that the settings
// file functions run on an open CProfileFile. Loading sets the fields one after another from text,
// each falling back to a fixed choice when the text is not one it knows. Saving first asks which
// keys the file has, then decides from that and from the options which keys to write.
bool IsOne(const std::string& text) {
    return TextToInt(text) == 1;
}

}  // namespace

bool LoadDealOptions(DealOptions& options, SFileFailure& failure) {
    return ReadSettingsFile(
        [&](CProfileFile& file) {
            std::string value;
            file.ReadValue("Option", "Puzzle", value);
            options.kind = IsOne(value) ? PuzzleKind::Unique : PuzzleKind::Classic;
            file.ReadValue("Option", "Shuffle", value);
            options.bShuffle = IsOne(value);
            file.ReadValue("Option", "ShadeUnits", value);
            options.bShadeUnits = IsOne(value);
            file.ReadValue("Option", "SameDigit", value);
            options.bSameDigit = IsOne(value);
            // A value "en ; English" is cut at its first space to "en"; with no separator in it,
            // find_first_of gives npos and substr keeps the whole text.
            file.ReadValue("Option", "Language", value);
            // A comment kept behind the value is no part of the code.
            options.strLanguage = value.substr(0, value.find_first_of(" \t;"));
            file.ReadValue("Option", "Theme", value);
            const int theme = TextToInt(value);
            // Comparing instead of casting keeps a number such as 7 from becoming a Theme that has
            // no name: it ends as Light.
            options.theme = theme == 1 ? Theme::Dark : theme == 2 ? Theme::System : Theme::Light;
        },
        failure);
}

bool SaveDealOptions(const DealOptions& options, SFileFailure& failure) {
    return UpdateSettingsFile(
        [&](CProfileFile& file) {
            std::string value;
            // The highlights came later: a file that never had them keeps its lines as they were while they
            // stay off.
            const bool shadeInFile = file.ReadValue("Option", "ShadeUnits", value) == 0;
            const bool sameInFile = file.ReadValue("Option", "SameDigit", value) == 0;
            const bool languageInFile = file.ReadValue("Option", "Language", value) == 0;
            const bool themeInFile = file.ReadValue("Option", "Theme", value) == 0;
            // The || stops at the first key found, so the four later keys are looked up
            // beforehand, each into its own flag, which the writes below need.
            const bool inFile = file.ReadValue("Option", "Puzzle", value) == 0 ||
                                file.ReadValue("Option", "Shuffle", value) == 0 || shadeInFile ||
                                sameInFile || languageInFile || themeInFile;
            if (!inFile && options == DealOptions{}) return true;
            bool ok =
                file.WriteValue("Option", "Puzzle", options.kind == PuzzleKind::Unique ? "1" : "0", 1) == 0;
            // The write stands before "&& ok" so that it is still tried after an earlier one
            // failed, while ok stays false from the first failure on.
            ok = file.WriteValue("Option", "Shuffle", options.bShuffle ? "1" : "0", 1) == 0 && ok;
            // A key already in the file is written even when the option is off; otherwise its old
            // "1" would turn the option on again at the next load.
            if (shadeInFile || options.bShadeUnits)
                ok = file.WriteValue("Option", "ShadeUnits", options.bShadeUnits ? "1" : "0", 1) == 0 && ok;
            if (sameInFile || options.bSameDigit)
                ok = file.WriteValue("Option", "SameDigit", options.bSameDigit ? "1" : "0", 1) == 0 && ok;
            if (languageInFile || !options.strLanguage.empty())
                ok = file.WriteValue("Option", "Language", options.strLanguage, 1) == 0 && ok;
            if (themeInFile || options.theme != Theme::Light)
                ok = file.WriteValue("Option", "Theme",
                                     std::to_string(static_cast<int>(options.theme)).c_str(), 1) == 0 &&
                     ok;
            return ok;
        },
        failure);
}
