// The puzzles the commands of pelumo_puzzle read, one a line: lines of at most 4096 bytes, a longer one
// skipped without being held whole, and every line that is no puzzle named on the error stream.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "solver/Solver.h"

constexpr std::size_t kMaxLineLength = 4096;

class CPuzzleLines {
public:
    CPuzzleLines(std::istream& in, std::ostream& err) : m_in(in), m_err(err) {}

    // The next puzzle of the input; false at its end. A line that is too long or no puzzle is named on err,
    // makes Status() 2 and is passed over.
    bool Next(solver::Grid& puzzle);
    int Status() const { return m_nStatus; }

private:
    bool ReadLine();

    std::istream& m_in;
    std::ostream& m_err;
    std::string m_line;
    bool m_bTooLong = false;
    int m_nNumber = 0;
    int m_nStatus = 0;
};
