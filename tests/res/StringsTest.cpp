// The string table: the words the layers below the window stand for, byte for byte.
#include <gtest/gtest.h>

#include <set>

#include "res/Strings.h"

namespace {

TEST(Strings, GameBoxesAreWordedExactly) {
    EXPECT_EQ(
        FormatResourceString(IDS_GAME_COMPLETED, {}),
        "\xE5\xAE\x8C\xE6\x88\x90\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82\xE3\x81\x8A\xE3\x82\x81\xE3\x81\xA7"
        "\xE3\x81\xA8\xE3\x81\x86\xE3\x81\x94\xE3\x81\x96\xE3\x81\x84\xE3\x81\xBE\xE3\x81\x99");
    EXPECT_EQ(
        FormatResourceString(IDS_NEW_RECORD, {5, 120, 7}),
        "Level5 "
        "\xE3\x81\xAE\xE8\xA8\x98\xE9\x8C\xB2\xE6\x9B\xB4\xE6\x96\xB0\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x97"
        "\xE3\x81\x9F( 120 \xE2\x86\x90 7 \xE7\xA7\x92 )");
    // Negative numbers and a missing one are printed as numbers, never read past the list.
    EXPECT_EQ(FormatResourceString(IDS_NEW_RECORD, {1, -3}), "Level1 の記録更新しました( -3 ← 0 秒 )");
}

TEST(Strings, VerdictsAndGradeNames) {
    struct Case {
        const char* name;
        int nSolutions;
        int nGrade;
        const char* text;
    };
    for (const Case& c : {
             Case{"none", 0, 0, "解はありません"},
             Case{"several", 2, 0, "解が複数あります"},
             Case{"one, easiest", 1, 1, "解は一つです（難易度: 超簡単）"},
             Case{"one, middle", 1, 3, "解は一つです（難易度: 普通）"},
             Case{"one, hardest", 1, 5, "解は一つです（難易度: 超むず）"},
         })
        EXPECT_EQ(SolutionsText(c.nSolutions, c.nGrade), c.text) << c.name;
    EXPECT_EQ(LoadResourceString(IDS_REPEATED_DIGITS), "数字が重なっています");
    const char* const names[] = {"", "超簡単", "簡単", "普通", "むず", "超むず", ""};
    for (int g = 0; g <= 6; ++g) EXPECT_EQ(GradeName(g), names[g]) << g;
}

TEST(Strings, EveryFileErrorHasASentence) {
    using platform::FileError;
    EXPECT_EQ(FileErrorText(FileError::None), "");
    for (FileError e : {FileError::Missing, FileError::ReadOnly, FileError::Permission, FileError::NoSpace,
                        FileError::NotRegular, FileError::TooLarge, FileError::UnsafeLink, FileError::Busy,
                        FileError::NoPuzzle, FileError::BadStage, FileError::Other})
        EXPECT_TRUE(FileErrorText(e).ends_with("。")) << static_cast<int>(e);
    EXPECT_EQ(FileErrorText(FileError::TooLarge), "ファイルが大きすぎます(1 MiB まで)。");
    EXPECT_EQ(FileFailureText("/x/Setting.ini", FileError::NotRegular),
              "/x/Setting.ini\n通常のファイルではありません。");
}

}  // namespace

namespace {

// Every technique has a sentence of its own that names it, names the digit or digits, and says what the
// next press does; so does every kind of hint. The helped completion keeps the completion's words first.
TEST(Strings, HintsAreWordedForEveryTechniqueAndKind) {
    std::set<std::string> names;
    for (int technique = 1; technique <= 13; ++technique) {
        SHintWords words;
        words.nKind = 4;
        words.nTechnique = technique;
        words.nCell = technique <= 2 ? 40 : -1;
        words.nDigit = technique <= 2 ? 7 : 0;
        words.wDigits = technique <= 2 ? (1u << 6) : (1u << 2) | (1u << 7);
        words.wEliminated = technique <= 2 ? 0 : (1u << 2);
        words.nCells = 2;
        words.units = {3, 21};
        const std::string text = HintText(words);
        ASSERT_EQ(text.rfind("【", 0), 0u) << technique << ": " << text;
        names.insert(text.substr(0, text.find("】")));
        EXPECT_NE(text.find(technique <= 2 ? " 7 " : " 3"), std::string::npos) << text;
        EXPECT_NE(text.find("もう一度 H"), std::string::npos) << text;
    }
    EXPECT_EQ(names.size(), 13u);
    for (int kind : {1, 2, 3, 5, 6, 7}) {  // all but a step, above
        SHintWords words;
        words.nKind = kind;
        EXPECT_FALSE(HintText(words).empty()) << kind;
    }
    EXPECT_EQ(
        FormatResourceString(IDS_GAME_COMPLETED_HELPED, {}).rfind(LoadResourceString(IDS_GAME_COMPLETED), 0),
        0u);
}

}  // namespace
