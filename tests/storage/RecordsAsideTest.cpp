// A best time that cannot be saved because another copy of the game holds "Setting.ini" (stopped, or in a
// debugger) goes into a file of this copy's own and reaches "Setting.ini" at the next chance: this copy's
// next save, the next start after this copy was killed, or the other copy's exit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "RecordStoreFixture.h"
#include "TestFiles.h"
#include "platform/FileLock.h"
#include "storage/RecordsAside.h"

namespace {

// Another copy of the game that loaded the records, took the settings lock and was stopped there. Continue()
// lets it go on to its exit: it lets go of the lock and saves its records as the program does at the end.
class StoppedCopy {
public:
    explicit StoppedCopy(const std::string& settings) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            CRecordStore records;
            records.Load();
            auto* lock = new platform::CFileLock(settings);
            const char ok = lock->IsLocked() ? 1 : 0;
            [[maybe_unused]] const ssize_t n = ::write(ready[1], &ok, 1);
            ::raise(SIGSTOP);
            delete lock;
            ::_exit(records.Save() ? 0 : 1);
        }
        ::close(ready[1]);
        char ok = 0;
        m_bHolding = m_pid > 0 && ::read(ready[0], &ok, 1) == 1 && ok == 1;
        ::close(ready[0]);
        int status = 0;
        if (m_pid > 0) ::waitpid(m_pid, &status, WUNTRACED);
    }
    ~StoppedCopy() { Kill(); }
    StoppedCopy(const StoppedCopy&) = delete;
    StoppedCopy& operator=(const StoppedCopy&) = delete;

    bool IsHolding() const { return m_bHolding; }
    void Kill() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    // Answers whether its exit saved.
    bool Continue() {
        ::kill(m_pid, SIGCONT);
        int status = 0;
        const bool bEnded = ::waitpid(m_pid, &status, 0) == m_pid;
        m_pid = -1;
        return bEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t m_pid = -1;
    bool m_bHolding = false;
};

pid_t DeadPid() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

class RecordsAsideTest : public RecordStoreFixture {
protected:
    // The folder's files, without the lock file.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const std::string& name : FolderEntries(m_dir.Path()))
            if (!name.starts_with(".")) files.push_back(name);
        return files;
    }
};

// Level 3's best time of 50 s is made while the other copy holds the file: what "Setting.ini" holds once the
// chance came, and which files are left.
TEST_F(RecordsAsideTest, ATimeTheLockKeptOutReachesTheFileAtTheNextChance) {
    struct Case {
        const char* name;
        const char* before;  // "Setting.ini" when both copies started
        std::function<void(StoppedCopy&)> chance;
        const char* after;  // the line of level 3 then
    };
    const Case cases[] = {
        {"this copy's next save", "[Score]\nScore3=90\n",
         [this](StoppedCopy& other) {
             ASSERT_TRUE(other.Continue());
             EXPECT_TRUE(m_store.Save());
         },
         "Score3=50\n"},
        {"the other copy's exit", "[Score]\nScore3=90\n",
         [](StoppedCopy& other) { ASSERT_TRUE(other.Continue()); }, "Score3=50\n"},
        {"the next start, both copies killed", "[Score]\nScore3=90\n",
         [this](StoppedCopy& other) {
             other.Kill();
             // This copy's kill leaves its file behind, named after a process that no longer runs.
             const std::string mine = AsideRecordsPath(Settings());
             const std::string dead = m_dir.File("UnsavedRecords-" + std::to_string(DeadPid()) + ".ini");
             ASSERT_EQ(::rename(mine.c_str(), dead.c_str()), 0);
             CRecordStore next;
             ASSERT_TRUE(next.Load());
             EXPECT_EQ(next.GetBest(2), 50);
             EXPECT_TRUE(next.HasUnsaved());
             EXPECT_TRUE(next.Save());
         },
         "Score3=50\n"},
        // A negative best time keeps its meaning: never replaced, whatever was kept aside.
        {"a best time never to be replaced", "[Score]\nScore3=-1\n",
         [this](StoppedCopy& other) {
             ASSERT_TRUE(other.Continue());
             EXPECT_TRUE(m_store.Save());
         },
         "Score3=-1\n"},
    };
    for (const Case& c : cases) {
        WriteText(Settings(), c.before);
        m_store.SetDefaults();
        ASSERT_TRUE(m_store.Load()) << c.name;
        StoppedCopy other(Settings());
        ASSERT_TRUE(other.IsHolding()) << c.name;
        {
            CSettingsLockAttempt once;  // as the window's thread: no wait for the lock
            m_store.SetSaveAtOnce(true);
            EXPECT_FALSE(m_store.SetBestOf(0, 2, 50)) << c.name;
            m_store.SetSaveAtOnce(false);
        }
        EXPECT_EQ(m_store.GetLastFailure().nError, platform::FileError::Busy) << c.name;
        ASSERT_TRUE(m_store.IsKeptAside()) << c.name;
        const std::string aside = AsideRecordsPath(Settings());
        EXPECT_EQ(m_store.GetAsidePath(), aside) << c.name;
        EXPECT_NE(ReadText(aside).find("[Score]\nScore3=50\n"), std::string::npos) << c.name;
        EXPECT_EQ(ReadText(Settings()), c.before) << c.name;

        c.chance(other);
        const std::string saved = ReadText(Settings());
        EXPECT_NE(saved.find(c.after), std::string::npos) << c.name << ":\n" << saved;
        // Only "Setting.ini" stays, unless this copy still runs and has not saved since: then its file
        // stays for its own next save, which merges it again and removes it.
        std::vector<std::string> left = Files();
        if (left.size() > 1) {
            EXPECT_EQ(left, (std::vector<std::string>{"Setting.ini", aside.substr(aside.rfind('/') + 1)}))
                << c.name;
            EXPECT_TRUE(m_store.Save()) << c.name;
            EXPECT_FALSE(m_store.IsKeptAside()) << c.name;
            left = Files();
        }
        EXPECT_EQ(left, std::vector<std::string>{"Setting.ini"}) << c.name;
    }
}

}  // namespace
