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
    for (int technique = static_cast<int>(HintTechnique::HiddenSingle);
         technique <= static_cast<int>(HintTechnique::XYWing); ++technique) {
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
    for (int kind : {1, 2, 3, 5, 6, 7, 8}) {  // all but a step, above
        SHintWords words;
        words.nKind = kind;
        EXPECT_FALSE(HintText(words).empty()) << kind;
    }
    EXPECT_EQ(
        FormatResourceString(IDS_GAME_COMPLETED_HELPED, {}).rfind(LoadResourceString(IDS_GAME_COMPLETED), 0),
        0u);
}

}  // namespace

namespace {

SHintNode Node(int digit, std::vector<int> cells) {
    return {digit, std::move(cells)};
}

// The techniques beyond XY-Wing: each sentence names its technique (no two alike), the cells by row and
// column and the digits, and ends with what the next press does.
TEST(Strings, LaterTechniquesNameTheirCellsByRowAndColumn) {
    std::set<std::string> names;
    for (int technique = static_cast<int>(HintTechnique::Skyscraper);
         technique <= static_cast<int>(HintTechnique::ForcingChain); ++technique) {
        SHintWords words;
        words.nKind = 4;
        words.nTechnique = technique;
        words.wDigits = technique == 32 ? (1u << 4) | (1u << 6) : (1u << 4) | (1u << 6);
        words.wEliminated = 1u << 4;
        words.nCells = 6;
        words.cells = {0, 4, 36, 40, 8, 44};
        words.nFirstPart = 2;
        words.units = {0};
        words.links = {{Node(5, {0}), Node(5, {4}), true},
                       {Node(5, {4}), Node(5, {40}), false},
                       {Node(5, {40}), Node(5, {36}), true}};
        words.eliminatedCells = {27};
        if (technique == 27) words.nCell = 40, words.nDigit = 7;
        const std::string text = HintText(words);
        SCOPED_TRACE(text);
        ASSERT_EQ(text.rfind("【", 0), 0u);
        names.insert(text.substr(0, text.find("】")));
        EXPECT_NE(text.find(technique == 27 ? " 7 " : " 5"), std::string::npos);
        EXPECT_NE(text.find("行"), std::string::npos);
        EXPECT_NE(text.find("もう一度 H"), std::string::npos);
        EXPECT_EQ(text.find("0行"), std::string::npos);
    }
    EXPECT_EQ(names.size(), 19u);
}

// A chain is walked link by link from its first candidate being false; groups are named by their line.
TEST(Strings, ChainsAreWalkedInWords) {
    SHintWords words;
    words.nKind = 4;
    words.nTechnique = static_cast<int>(HintTechnique::XChain);
    words.wDigits = 1u << 4;
    words.wEliminated = 1u << 4;
    words.links = {{Node(5, {0}), Node(5, {4}), true},
                   {Node(5, {4}), Node(5, {40}), false},
                   {Node(5, {40}), Node(5, {37, 38}), true}};
    EXPECT_EQ(HintText(words),
              "【Xチェーン】数字 5 だけでつないだ鎖です。1行1列に 5 が入らないとすると、1行5列に 5 が入り、"
              "5行5列には 5 が入らず、5行2・3列のどこかに 5 が入ります。つまり1行1列の 5 と5行2・3列の 5 "
              "の少なくとも一方は正しいので、両方から見える赤い候補は消せます。\nもう一度 H "
              "で赤い候補を消します。");
    // A forcing chain from a cell: each digit's branch, then what all of them agree on.
    words.nTechnique = static_cast<int>(HintTechnique::ForcingChain);
    words.wDigits = (1u << 0) | (1u << 1);
    words.cells = {0};
    words.nCell = 80;
    words.nDigit = 9;
    words.links = {{Node(1, {0}), Node(1, {8}), false},
                   {Node(1, {8}), Node(9, {80}), true},
                   {Node(2, {0}), Node(9, {72}), false},
                   {Node(9, {72}), Node(9, {80}), true}};
    EXPECT_EQ(
        HintText(words),
        "【フォーシングチェーン】1行1列に入りうる数字は 1・2 です。1行1列が 1 なら、1行9列には 1 が入らず、"
        "9行9列に 9 が入ります。1行1列が 2 なら、9行1列には 9 が入らず、9行9列に 9 "
        "が入ります。どの場合も9行9列には 9 "
        "が入ります。\nもう一度 H で 9 を入れます。");
}

}  // namespace

namespace {

// For those who cannot see the colours: every shaded cell by row and column, grouped by colour, and each red
// candidate with its cell; the shades as play/BoardView.h numbers them.
TEST(Strings, ShadedCellsAreNamedByRowAndColumn) {
    std::array<std::uint8_t, 81> shades{};
    std::array<std::uint16_t, 81> struck{};
    shades[2 * 9 + 4] = 3;  // green
    shades[0] = 5;          // orange
    shades[8] = shades[80] = 2;
    shades[10] = 1;  // a unit's shade is named by the sentence, not here
    struck[17] = (1u << 2) | (1u << 6);
    EXPECT_EQ(ShadedCellsText(shades, struck),
              "緑のマス：3行5列。橙色のマス：1行1列。黄色のマス：1行9列と9行9列。2行9列の赤い候補：3・7。");
    EXPECT_EQ(ShadedCellsText({}, {}), "");
}

}  // namespace
