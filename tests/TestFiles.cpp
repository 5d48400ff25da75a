// Test helpers for files and boards.
#include "TestFiles.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

// Gives the tests scratch folders, whole-file text, forked children and a text form of the board.
// BoardFromText and BoardToText mirror each other, with y counting lines and x counting
// characters, but an empty cell comes back as '0' even when it was read from '.'. A process that
// gives up root cannot take it back, so BecomeNobody belongs in the body handed to InChild.
const char* const kSolvedRows =
    "534678912\n"
    "672195348\n"
    "198342567\n"
    "859761423\n"
    "426853791\n"
    "713924856\n"
    "961537284\n"
    "287419635\n"
    "345286179\n";

TempDir::TempDir() {
    // mkdtemp writes the folder's name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/pelumo-test-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (made == nullptr) ADD_FAILURE() << "mkdtemp failed";
    m_path = made != nullptr ? made : "/tmp";
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken rights off the folder, and without them remove_all could not empty it.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(m_path, ec);
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

int InChild(const std::function<int()>& body) {
    // Text still buffered would be copied into the child and could come out twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    // _exit runs no destructors, so a TempDir of the test is not removed by the child while the
    // parent still uses it.
    if (child == 0) ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool BecomeNobody() {
    // The user goes last: once root is gone, the groups can no longer be changed.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
           ::geteuid() == kNobody;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

CBoard BoardFromText(const std::string& rows) {
    CBoard board;
    int y = 0;
    std::istringstream in(rows);
    std::string line;
    while (std::getline(in, line) && y < 9) {
        if (line.empty()) continue;
        for (int x = 0; x < 9 && x < static_cast<int>(line.size()); ++x) {
            board.SetDigit(x, y, line[x] == '.' ? 0 : line[x] - '0');
        }
        ++y;
    }
    return board;
}

std::string BoardToText(const CBoard& board) {
    std::string text;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) text.push_back(static_cast<char>('0' + board.GetDigit(x, y)));
        text.push_back('\n');
    }
    return text;
}
