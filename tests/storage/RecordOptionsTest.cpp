// "Setting.ini" sections beyond the records of the usual deal: the deal options and the best times of puzzles
// with one solution.
#include <gtest/gtest.h>

#include "RecordStoreFixture.h"
#include "TestFiles.h"
#include "platform/ModulePath.h"
#include "storage/RecordStore.h"

namespace {

using RecordOptionsTest = RecordStoreFixture;

TEST_F(RecordOptionsTest, DefaultsLeaveANewFileAsBefore) {
    m_store.Load();
    EXPECT_EQ(m_store.m_nPuzzleKind, 0);
    EXPECT_EQ(m_store.m_nShuffle, 0);
    EXPECT_TRUE(m_store.Save());
    EXPECT_EQ(ReadText(Settings()).find("Option"), std::string::npos);
    EXPECT_EQ(ReadText(Settings()).find("UniqueScore"), std::string::npos);
}

TEST_F(RecordOptionsTest, OptionsAndUniqueBestsRoundTrip) {
    m_store.Load();
    m_store.m_nPuzzleKind = 1;
    m_store.m_nShuffle = 1;
    m_store.SetBestOf(1, 4, 321);
    m_store.SetBestOf(0, 4, 123);
    ASSERT_TRUE(m_store.Save());
    const std::string text = ReadText(Settings());
    EXPECT_NE(text.find("[Option]\nPuzzle=1\nShuffle=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[UniqueScore]\nScore1=0\nScore2=0\nScore3=0\nScore4=0\nScore5=321\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Score5=123\n"), std::string::npos) << text;

    CRecordStore loaded;
    loaded.Load();
    EXPECT_EQ(loaded.m_nPuzzleKind, 1);
    EXPECT_EQ(loaded.m_nShuffle, 1);
    EXPECT_EQ(loaded.GetBestOf(1, 4), 321);
    EXPECT_EQ(loaded.GetBestOf(0, 4), 123);
    EXPECT_EQ(loaded.GetBest(4), 123);

    // Back to the defaults: the sections stay and say so.
    loaded.m_nPuzzleKind = 0;
    loaded.m_nShuffle = 0;
    ASSERT_TRUE(loaded.Save());
    EXPECT_NE(ReadText(Settings()).find("[Option]\nPuzzle=0\nShuffle=0\n"), std::string::npos);
}

TEST_F(RecordOptionsTest, OddValuesFallBackAndCommentsStay) {
    WriteText(Settings(),
              "[Option]\nPuzzle=7\nShuffle=yes ; mine\n[UniqueScore]\nScore2=45 ; club\nScore3=x\n");
    m_store.Load();
    EXPECT_EQ(m_store.m_nPuzzleKind, 0);
    EXPECT_EQ(m_store.m_nShuffle, 0);
    EXPECT_EQ(m_store.GetBestOf(1, 1), 45);
    EXPECT_EQ(m_store.GetBestOf(1, 2), 0);
    m_store.SetBestOf(1, 1, 40);
    m_store.m_nShuffle = 1;
    ASSERT_TRUE(m_store.Save());
    const std::string text = ReadText(Settings());
    EXPECT_NE(text.find("Score2=40  ; club\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Shuffle=1  ; mine\n"), std::string::npos) << text;
}

// Two copies of the game keep each other's best times of puzzles with one solution, by the usual rule.
TEST_F(RecordOptionsTest, UniqueBestTimesAreMergedWithTheFile) {
    WriteText(Settings(), "[UniqueScore]\nScore1=30 ; theirs\nScore2=50\nScore3=0\n");
    m_store.Load();
    WriteText(Settings(), "[UniqueScore]\nScore1=25 ; theirs\nScore2=50\nScore3=0\n");  // the other copy's
    m_store.SetBestOf(1, 0, 28);  // worse than what the other copy saved meanwhile
    m_store.SetBestOf(1, 1, 45);  // better
    m_store.SetBestOf(1, 2, 70);  // a first record
    ASSERT_TRUE(m_store.Save());
    const std::string text = ReadText(Settings());
    EXPECT_NE(text.find("Score1=25 ; theirs\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Score2=45\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Score3=70\n"), std::string::npos) << text;
    EXPECT_EQ(m_store.GetBestOf(1, 0), 25);  // the other copy's better time is this copy's too
}

}  // namespace
