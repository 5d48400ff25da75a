// Reading pelumo_puzzle's input line by line, with a bound on each line.
#include "tools/PuzzleLines.h"

#include <istream>
#include <ostream>

// Reads one line into m_line (without its end), taking at most kMaxLineLength bytes of it: the rest of a
// longer line is skipped unread and m_bTooLong says so. false at the end of the input.
bool CPuzzleLines::ReadLine() {
    m_line.clear();
    m_bTooLong = false;
    std::streambuf* buffer = m_in.rdbuf();
    if (buffer == nullptr) return false;
    bool bAny = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            m_in.setstate(std::ios::eofbit);
            return bAny;
        }
        bAny = true;
        if (c == '\n') return true;
        if (m_line.size() < kMaxLineLength) {
            m_line.push_back(static_cast<char>(c));
        } else {
            m_bTooLong = true;
        }
    }
}

bool CPuzzleLines::Next(solver::Grid& puzzle) {
    while (ReadLine()) {
        ++m_nNumber;
        if (m_bTooLong) {
            m_err << "pelumo_puzzle: line " << m_nNumber << ": longer than " << kMaxLineLength
                  << " bytes, skipped\n";
            m_nStatus = 2;
            continue;
        }
        if (!m_line.empty() && m_line.back() == '\r') m_line.pop_back();
        if (!solver::ParseGrid(m_line, puzzle)) {
            m_err << "pelumo_puzzle: line " << m_nNumber
                  << ": not a puzzle (81 characters, 1 to 9 for a given, 0 or . for an empty cell): \""
                  << m_line << "\"\n";
            m_nStatus = 2;
            continue;
        }
        return true;
    }
    return false;
}
