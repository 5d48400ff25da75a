// Why the last file operation of this thread failed; res/Strings.h words it for the player.
#pragma once

namespace platform {

enum class FileError {
    None,
    Missing,     // the file or a folder on its way does not exist
    ReadOnly,    // the file has no write permission for its owner
    Permission,  // the player may not read or write it
    NoSpace,     // the disk or the quota is full, or the file would grow past its limit
    NotRegular,  // a folder, a device, a FIFO or a socket
    TooLarge,    // over the size a puzzle or settings file may have
    UnsafeLink,  // a link that another user may have planted in a folder shared by all
    Busy,        // another copy of the game holds its lock on the file for too long
    NoPuzzle,    // a readable file that holds no section of a puzzle
    BadStage,    // a stage file that is no complete and valid grid
    Other,
};

// Set by the file functions of this layer when they fail or find no file; kept per thread.
FileError GetLastFileError();
void SetLastFileError(FileError error);

// The error an errno value of a failed system call stands for.
FileError FileErrorFromErrno(int error);

}  // namespace platform
