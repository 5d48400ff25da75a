// The player's language: the program's own translations (res/translations, built into the program) and Qt's
// for its standard dialogs and the buttons of its message boxes.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "res/Translate.h"

// The language the source texts are written in, and the one the program speaks when none is chosen.
inline constexpr const char* kSourceLanguage = "ja";

struct SLanguage {
    std::string code;  // "ja", "en": the file res/translations/pelumo_<code>.ts
    QString name;      // in the language itself: 日本語, English
};

// Japanese first, then every language the program was built with, in the order of their codes.
std::vector<SLanguage> AvailableLanguages();

// Makes `code` the language of every text from now on (Qt's own texts too), and of the default locale. An
// empty or unknown code means Japanese. False when the code is not one of AvailableLanguages().
bool SetLanguage(const std::string& code);
// The code SetLanguage last made current.
std::string CurrentLanguage();

// Loads Qt's translations for the current language (Japanese until SetLanguage says otherwise). False when
// Qt's translations are not installed: Qt's texts then stay English.
bool InstallQtTranslations();

// Tr for Qt's widgets.
inline QString QTr(const char* context, const char* source, const char* disambiguation = nullptr) {
    return QString::fromStdString(Tr(context, source, disambiguation));
}
inline QString QTr(const CText& text) {
    return QString::fromStdString(Tr(text));
}
