// A saved game or editor draft of arbitrary bytes: what a load accepts is consistent, and written again it
// reads back the same.
#include <string>

#include "FuzzFiles.h"
#include "storage/SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (GameFileKind kind : {GameFileKind::Game, GameFileKind::Draft}) {
        CGameState state;
        if (!ParseGameFile(kind, text, state)) continue;
        FUZZ_CHECK(IsConsistent(state));
        CGameState again;
        FUZZ_CHECK(ParseGameFile(kind, FormatGameFile(kind, state), again));
        if (kind == GameFileKind::Draft) {  // a draft keeps no game values: they stay as made
            again.nStage = state.nStage;
            again.nLevel = state.nLevel;
            again.kind = state.kind;
            again.bShuffle = state.bShuffle;
            again.dwElapsedMs = state.dwElapsedMs;
            again.bPaused = state.bPaused;
        }
        FUZZ_CHECK(again == state);
    }
    return 0;
}
