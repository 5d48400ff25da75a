// A save of many values as one change: the values go into a draft copy beside the file, and the draft takes
// the file's place only when all of them were written. A crash or a failed write leaves the file as it was.
#pragma once

#include <string>

namespace platform {

class CFileDraft {
public:
    // Copies the file, when there is one, into a new draft in the same folder, with the file's permissions.
    explicit CFileDraft(const std::string& path);
    CFileDraft(const CFileDraft&) = delete;
    CFileDraft& operator=(const CFileDraft&) = delete;
    // Removes the draft unless it was committed.
    ~CFileDraft();

    bool IsOpen() const { return !m_draftPath.empty(); }
    // Where the values are to be written.
    const std::string& GetPath() const { return m_draftPath; }
    // Puts the draft in the file's place; false, and the file unchanged, when that fails.
    bool Commit();

private:
    std::string m_path;
    std::string m_draftPath;
};

}  // namespace platform
