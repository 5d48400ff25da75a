// The record store and "Setting.ini": defaults, odd values, comments kept, failures told.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/ModulePath.h"
#include "storage/RecordStore.h"

namespace {

class RecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetExecutableDirectoryForTesting(m_dir.Path()); }
    void TearDown() override { platform::SetExecutableDirectoryForTesting(""); }
    std::string Settings() const { return m_dir.File("Setting.ini"); }

    TempDir m_dir;
    CRecordStore m_store;
};

TEST_F(RecordStoreTest, WithoutAFileEveryLevelHasNoRecordAndSaveCreatesIt) {
    EXPECT_EQ(m_store.GetFilePath(), Settings());
    EXPECT_TRUE(m_store.Load());
    for (int level = 0; level < 5; ++level) EXPECT_EQ(m_store.GetBest(level), 0);
    EXPECT_EQ(m_store.m_nPlayNum, 1);
    EXPECT_TRUE(m_store.Save());
    EXPECT_EQ(ReadText(Settings()),
              "[Score]\nScore1=0\nScore2=0\nScore3=0\nScore4=0\nScore5=0\n"
              "Time1=0\nTime2=0\nTime3=0\nTime4=0\nTime5=0\n[Data]\nPlayNum=1\n");
}

TEST_F(RecordStoreTest, ValuesAreReadAndWrittenBack) {
    WriteText(Settings(),
              "[Score]\nScore2=45 ; club\nScore3=95\nScore4=abc\nTime1=12.75\nTime2=1e300\nTime3=nan\n"
              "[Data]\nPlayNum=7\n");
    m_store.Load();
    EXPECT_EQ(m_store.GetBest(0), 0);
    EXPECT_EQ(m_store.GetBest(1), 45);
    EXPECT_EQ(m_store.GetBest(2), 95);
    EXPECT_EQ(m_store.GetBest(3), 0);
    EXPECT_EQ(m_store.m_nPlayNum, 7);

    m_store.SetBest(1, 40);
    EXPECT_TRUE(m_store.Save());
    const std::string text = ReadText(Settings());
    EXPECT_NE(text.find("Score2=40  ; club\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Time1=12\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Time2=2147483647\n"), std::string::npos) << text;  // saturated, never undefined
    EXPECT_NE(text.find("Time3=0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PlayNum=7\n"), std::string::npos) << text;
}

TEST_F(RecordStoreTest, PlayNumKeepsItsValueWhenTheKeyIsMissing) {
    WriteText(Settings(), "[Data]\nOther=3\n");
    m_store.m_nPlayNum = 4;
    m_store.Load();
    EXPECT_EQ(m_store.m_nPlayNum, 4);
    m_store.SetDefaults();
    m_store.Save();
    EXPECT_NE(ReadText(Settings()).find("[Data]\nOther=3\nPlayNum=1\n"), std::string::npos);
}

TEST_F(RecordStoreTest, SaveThatCannotWriteAnswersFalseAndKeepsTheOldFile) {
    WriteText(Settings(), "[Score]\nScore1=30\n");
    platform::SetExecutableDirectoryForTesting(
        m_dir.File("Setting.ini"));  // a file where the folder should be
    m_store.SetBest(0, 20);
    EXPECT_FALSE(m_store.Save());
    EXPECT_EQ(ReadText(Settings()), "[Score]\nScore1=30\n");
}

}  // namespace
