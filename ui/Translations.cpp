// The player's language, through Qt's translators.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

// The program's translations are built into it (qt_add_translations) under this folder.
const QString kFolder = QStringLiteral(":/i18n");
// Each translation names its own language here.
const CText kLanguageName = TR_NOOP("Language", "日本語");

// Always a code whose texts are loaded, or Japanese: SetLanguage changes it only after a
// successful load.
std::string g_current = kSourceLanguage;
// Null while the language is Japanese, whose texts are the sources themselves.
std::unique_ptr<QTranslator> g_program;
// Null when no Qt translation could be loaded for the language; InstallQtTranslations reads its
// answer from this.
std::unique_ptr<QTranslator> g_qt;

std::string TranslateWithQt(const char* context, const char* source, const char* disambiguation) {
    return QCoreApplication::translate(context, source, disambiguation).toStdString();
}

// Without the extension: QTranslator::load tries .qm itself.
QString ProgramFile(const std::string& code) {
    return QStringLiteral("pelumo_") + QString::fromStdString(code);
}

void LoadQtTranslations(const std::string& code) {
    // The old translator is taken out of the application before the next line destroys it.
    if (g_qt) QCoreApplication::removeTranslator(g_qt.get());
    g_qt = std::make_unique<QTranslator>();
    if (g_qt->load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(g_qt.get());
    else
        g_qt.reset();
}

}  // namespace

std::vector<SLanguage> AvailableLanguages() {
    // The name of Japanese is a source text like any other: each translation names its own language there.
    std::vector<SLanguage> languages{{kSourceLanguage, QString::fromUtf8(kLanguageName.source)}};
    const QStringList files =
        QDir(kFolder).entryList({QStringLiteral("pelumo_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QTranslator translator;
        if (!translator.load(file, kFolder)) continue;
        // Cuts off "pelumo_" (7 characters) and ".qm" (3): "pelumo_en.qm" has 12, so 12 - 10 = 2
        // characters from position 7 give "en".
        const QString code = file.mid(7, file.size() - 10);
        // Asked directly, without being installed, so listing the languages leaves the current one
        // alone. A file that lacks the name is listed under its code.
        const QString name = translator.translate(kLanguageName.context, kLanguageName.source);
        languages.push_back({code.toStdString(), name.isEmpty() ? code : name});
    }
    return languages;
}

// Goes back to Japanese first and only then tries the new code, so a failed load leaves Japanese
// in force, not the previous language. The locale and Qt's own texts follow g_current, so they are
// set last.
bool SetLanguage(const std::string& code) {
    if (g_program) QCoreApplication::removeTranslator(g_program.get());
    g_program.reset();
    SetTranslator(nullptr);
    g_current = kSourceLanguage;
    bool known = code.empty() || code == kSourceLanguage;
    if (!known) {
        auto translator = std::make_unique<QTranslator>();
        known = translator->load(ProgramFile(code), kFolder);
        if (known) {
            g_program = std::move(translator);
            // QCoreApplication does not take ownership, so g_program must keep the translator
            // alive while it is installed.
            QCoreApplication::installTranslator(g_program.get());
            SetTranslator(&TranslateWithQt);
            g_current = code;
        }
    }
    QLocale::setDefault(g_current == kSourceLanguage ? QLocale(QLocale::Japanese, QLocale::Japan)
                                                     : QLocale(QString::fromStdString(g_current)));
    LoadQtTranslations(g_current);
    return known;
}

std::string CurrentLanguage() {
    return g_current;
}

bool InstallQtTranslations() {
    QLocale::setDefault(g_current == kSourceLanguage ? QLocale(QLocale::Japanese, QLocale::Japan)
                                                     : QLocale(QString::fromStdString(g_current)));
    // Loads afresh at each call, replacing what SetLanguage may have installed, so repeated calls
    // do not pile up translators.
    LoadQtTranslations(g_current);
    return g_qt != nullptr;
}
