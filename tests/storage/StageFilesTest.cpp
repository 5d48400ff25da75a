// The ten stage files that ship with the game: each one a different complete solution.
#include <gtest/gtest.h>

#include <set>

#include "TestFiles.h"
#include "board/RuleChecker.h"

namespace {

// Any two equal boards give the same text, so the set catches a repeat whatever the file names.
TEST(StageFiles, EachIsADifferentCompleteSolutionInTheSavedLayout) {
    std::set<std::string> seen;
    for (int n = 1; n <= 10; ++n) {
        const std::string path = std::string(PELUMO_DATA_DIR) + "/stage" + std::to_string(n) + ".ini";
        ASSERT_TRUE(FileExists(path)) << path;
        CBoard board;
        board.LoadFromFile(path);
        EXPECT_TRUE(CRuleChecker().CheckBoard(&board)) << path;
        // Conflict marks are read after the check has run, so they must be clear as well as its
        // answer true.
        for (const CBlock& block : board.m_blocks)
            for (int conflict : block.m_nConflict) EXPECT_EQ(conflict, 0) << path;
        EXPECT_TRUE(seen.insert(BoardToText(board)).second) << path << " repeats another stage";

        // Loading and saving must give back the shipped file byte for byte, which holds the
        // shipped files to the layout SaveToFile writes.
        TempDir dir;
        board.SaveToFile(dir.File("again.ini"));
        EXPECT_EQ(ReadText(dir.File("again.ini")), ReadText(path)) << path;
    }
}

}  // namespace
