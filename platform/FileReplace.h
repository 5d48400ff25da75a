// Whole-file reads that cannot hang, and whole-file replacement in one rename that honours the file system.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// No puzzle or settings file is larger; anything larger is refused unread.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file into `text`. Only a regular file of at most kMaxFileSize bytes is read: a FIFO, a
// device, a folder or a larger file is Failed at once, without blocking, and so is a file that cannot be
// read. A file that does not exist (nor its folder) is Missing. Both leave `text` empty and name the reason
// in GetLastFileError().
ReadResult ReadWholeFile(const std::string& path, std::string& text);

// The path that symbolic links at `path` lead to, followed to a name that is no link (perhaps one that does
// not exist yet). Links are followed only where the kernel would follow them for the player: in a folder that
// is sticky and writable by all (/tmp), a link that neither the player nor the folder's owner owns gives an
// empty text and FileError::UnsafeLink, as a loop of links or a link that cannot be read gives one with
// another reason.
std::string FollowLinks(const std::string& path);

// Whether a save may replace the file at `path` (links followed): a file without write permission for its
// owner is read-only even for root, as are files the player may not write; folders, devices and FIFOs are no
// files to save into. A missing file may be created. false names the reason in GetLastFileError().
bool IsReplaceable(const std::string& path);

// Replaces the file at `path` (links followed, the link stays a link) with `text`: a new file in the same
// folder with the old file's permissions, one data sync, one rename over the old file, and a sync of the
// folder so that the rename survives a power cut. On failure, before the rename the old file is untouched;
// no temporary file is left behind either way. A text over kMaxFileSize is refused (TooLarge), as a load
// would refuse the file. Temporary files that crashed saves of the same file left
// behind are removed first, never one that a running save still holds.
bool ReplaceFile(const std::string& path, std::string_view text);

// The name a save of `path` gives its temporary files, without the part that tells saves apart; it fits
// any folder whatever the length of the target's name.
std::string TemporaryNamePrefix(const std::string& fileName);

// The system calls of this layer that tests make fail. The hook runs before each call and answers 0 to let
// it go on or an errno value that the call then fails with; for Write it may lower `size` to make a short
// write. Sync stands for the data sync of a file and the sync of its folder alike.
enum class FileOp { Open, Read, Write, Sync, Rename };
using FileOpHook = std::function<int(FileOp op, std::size_t& size)>;
void SetFileOpHookForTesting(FileOpHook hook);

}  // namespace platform
