// Reasons of failed file operations, per thread, in the player's words.
#include "platform/FileError.h"

#include <cerrno>

namespace platform {

namespace {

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
        case ENXIO:
        case ENODEV:
            return FileError::NotRegular;
        default:
            return FileError::Other;
    }
}

const char* FileErrorText(FileError error) {
    switch (error) {
        case FileError::None:
            return "";
        case FileError::Missing:
            return "ファイルまたはフォルダーが見つかりません。";
        case FileError::ReadOnly:
            return "ファイルは読み取り専用です。";
        case FileError::Permission:
            return "アクセスが許可されていません。";
        case FileError::NoSpace:
            return "ディスクに空きがありません。";
        case FileError::NotRegular:
            return "通常のファイルではありません。";
        case FileError::TooLarge:
            return "ファイルが大きすぎます(1 MiB まで)。";
        case FileError::Other:
            break;
    }
    return "入出力エラーが起きました。";
}

}  // namespace platform
