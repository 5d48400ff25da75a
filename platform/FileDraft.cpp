// Drafts of files, replaced in one rename.
#include "platform/FileDraft.h"

#include <unistd.h>

#include <cstdio>

#include "platform/FileReplace.h"

namespace platform {

// Copies the file's text into a draft that Commit renames over it; a missing file begins as empty
// text, while a failed read or copy leaves m_draftPath empty, so Commit returns false.
CFileDraft::CFileDraft(const std::string& path) : m_path(path) {
    std::string text;
    if (ReadWholeFile(path, text) == ReadResult::Failed) return;
    std::string draft;
    if (WriteTemporaryCopy(path, text, draft)) m_draftPath = draft;
}

CFileDraft::~CFileDraft() {
    if (!m_draftPath.empty()) ::unlink(m_draftPath.c_str());
}

bool CFileDraft::Commit() {
    if (m_draftPath.empty()) return false;
    if (std::rename(m_draftPath.c_str(), m_path.c_str()) != 0) return false;
    // Emptied so the destructor has nothing to unlink; after a failed rename it stays set and the
    // draft is removed.
    m_draftPath.clear();
    return true;
}

}  // namespace platform
