// pelumo_puzzle's line reader on arbitrary input: it never holds more than a bounded line, answers one line
// for each puzzle line and names every other line on standard error.
#include <algorithm>
#include <cstdint>
#include <sstream>

#include "FuzzFiles.h"
#include "tools/PuzzleCommands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunPuzzleCommand({"count"}, in, out, err, ScratchFolder() + "/");
    const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    const long inputLines = lines(input) + (input.empty() || input.back() == '\n' ? 0 : 1);
    FUZZ_CHECK(status == 0 || status == 2);
    FUZZ_CHECK(lines(out.str()) + lines(err.str()) == inputLines);
    FUZZ_CHECK((status == 2) == !err.str().empty());
    // An error line quotes at most a bounded line.
    std::istringstream said(err.str());
    for (std::string line; std::getline(said, line);) FUZZ_CHECK(line.size() < 4096 + 200);
    return 0;
}
