// Reasons of failed file operations, per thread.
#include "platform/FileError.h"

#include <cerrno>

namespace platform {

namespace {

// Holds each thread's last failure reason and maps errno values to it; a successful ReadWholeFile
// does not reset it, so it means something only right after a failure.
thread_local FileError t_lastError = FileError::None;

}  // namespace

FileError GetLastFileError() {
    return t_lastError;
}

void SetLastFileError(FileError error) {
    t_lastError = error;
}

FileError FileErrorFromErrno(int error) {
    switch (error) {
        case ENOENT:
        // A path that runs through a plain file, such as a.txt/b, gives ENOTDIR.
        case ENOTDIR:
            return FileError::Missing;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileError::Permission;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileError::NoSpace;
        case EISDIR:
        // Opening a socket by its path gives ENXIO on Linux.
        case ENXIO:
        case ENODEV:
            return FileError::NotRegular;
        default:
            return FileError::Other;
    }
}

}  // namespace platform
