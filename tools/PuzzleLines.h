// The puzzles the commands of pelumo_puzzle read, one a line: lines of at most 4096 bytes, a longer one
// skipped without being held whole, and every line that is no puzzle named on the error stream.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <streambuf>
#include <string>

#include "solver/Solver.h"

constexpr std::size_t kMaxLineLength = 4096;

// The program's standard input as a stream buffer that says when a read fails: a folder, a closed descriptor
// or a disk's error throws std::system_error where a stream would take it for the end of the input.
class CInputBuffer : public std::streambuf {
public:
    explicit CInputBuffer(int fd) : m_fd(fd) {}

protected:
    int_type underflow() override;

private:
    int m_fd;
    char m_buffer[65536];
};

class CPuzzleLines {
public:
    CPuzzleLines(std::istream& in, std::ostream& err) : m_in(in), m_err(err) {}

    // The next puzzle of the input; false at its end. A line that is too long or no puzzle is named on err,
    // makes Status() 2 and is passed over. An input that cannot be read is named on err, makes Status() 2
    // and ends the input.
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
