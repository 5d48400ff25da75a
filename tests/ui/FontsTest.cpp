// The Japanese faces the program names resolve to installed faces that hold every glyph of the texts shown
// with them, and no text of the program is drawn as boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <string>
#include <vector>

#include "res/DialogTemplates.h"
#include "res/Strings.h"

namespace {

// The glyph runs `text` is drawn with in `font`, fallback faces included.
QList<QGlyphRun> GlyphRuns(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    return layout.glyphRuns();
}

struct FaceRow {
    const char* name;
    QString face;  // empty: the application's font, as message boxes and menus use
    std::vector<std::string> texts;
};

std::vector<std::string> DialogTexts(int id) {
    const CDialogTemplate& tmpl = GetDialogTemplate(id);
    std::vector<std::string> texts = {tmpl.caption};
    for (const CControlTemplate& control : tmpl.controls) texts.push_back(control.text);
    return texts;
}

std::vector<FaceRow> Rows() {
    std::vector<std::string> main = DialogTexts(IDD_MAIN);
    main.push_back("ハイスコア\nLevel1:0秒");  // the records label
    main.push_back("0 秒");
    return {
        {"MainDialog", QString::fromStdString(GetDialogTemplate(IDD_MAIN).fontFace), main},
        {"TitlePicture", QStringLiteral("HGS創英角ﾎﾟｯﾌﾟ体"), {"ぺるも"}},
        {"BoardDigits", QStringLiteral("ＭＳ ゴシック"), {"123456789"}},
        {"VersionDialog", QString::fromStdString(GetDialogTemplate(IDD_VERSION).fontFace),
         DialogTexts(IDD_VERSION)},
        {"SettingsDialog", QString::fromStdString(GetDialogTemplate(IDD_SETTINGS).fontFace),
         DialogTexts(IDD_SETTINGS)},
        {"BoxesAndMenu",
         QString(),
         {"完成です。おめでとうございます", "Level3 の記録更新しました( 29 ← 30 秒 )", "ゲーム中です",
          "ステージファイルが見つかりません:", "記録を保存できませんでした。", "ぺるも",
          LoadResourceString(IDS_ABOUTBOX)}},
    };
}

TEST(Fonts, EveryNamedFaceResolvesToAnInstalledFaceWithAllItsGlyphs) {
    const QStringList installed = QFontDatabase::families();
    for (const FaceRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        const QFont font = row.face.isEmpty() ? QApplication::font() : QFont(row.face);
        const QFontInfo resolved(font);
        EXPECT_TRUE(installed.contains(resolved.family())) << resolved.family().toStdString();
        const QRawFont raw = QRawFont::fromFont(font);
        for (const std::string& text : row.texts) {
            const QString shown = QString::fromStdString(text);
            if (!row.face.isEmpty()) {
                // The named face itself holds them: no character falls back to another face.
                for (const QChar c : shown) {
                    if (c.unicode() < 0x20) continue;
                    EXPECT_TRUE(raw.supportsCharacter(c))
                        << resolved.family().toStdString() << " lacks U+" << std::hex
                        << static_cast<int>(c.unicode()) << " of " << text;
                }
            }
            // Whichever faces draw it, no glyph is the missing-glyph box.
            for (const QGlyphRun& run : GlyphRuns(font, shown)) {
                EXPECT_FALSE(run.glyphIndexes().contains(0u))
                    << text << " drawn with boxes in " << run.rawFont().familyName().toStdString();
            }
        }
    }
}

}  // namespace
