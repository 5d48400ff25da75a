// Reading pelumo_puzzle's input line by line, with a bound on each line.
#include "tools/PuzzleLines.h"

#include <unistd.h>

#include <cerrno>
#include <exception>
#include <istream>
#include <ostream>
#include <system_error>

CInputBuffer::int_type CInputBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t n = 0;
    do {
        n = ::read(m_fd, m_buffer, sizeof m_buffer);
    } while (n < 0 && errno == EINTR);
    if (n < 0) throw std::system_error(errno, std::generic_category());
    if (n == 0) return traits_type::eof();
    setg(m_buffer, m_buffer, m_buffer + n);
    return traits_type::to_int_type(*gptr());
}

// Reads one line into m_line (without its end), taking at most kMaxLineLength bytes of it: the rest of a
// longer line is skipped unread and m_bTooLong says so. false at the end of the input.
bool CPuzzleLines::ReadLine() {
    m_line.clear();
    m_bTooLong = false;
    std::streambuf* buffer = m_in.rdbuf();
    if (buffer == nullptr) return false;
    bool bAny = false;
    for (;;) {
        int c = 0;
        try {
            c = buffer->sbumpc();
        } catch (const std::exception& e) {
            // A stream buffer reports a failed read by throwing (libstdc++'s file buffers do too).
            m_err << "pelumo_puzzle: cannot read the input: " << e.what() << "\n";
            m_nStatus = 2;
            m_in.setstate(std::ios::badbit);
            return false;
        }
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
