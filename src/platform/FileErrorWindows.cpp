/*
 * Clears errno and the system's last error together, then reads the two as one errno value.
 */
#include "FileError.h"

#include <cerrno>
#include <windows.h>

void ClearFileError()
{
    errno = 0;
    SetLastError(ERROR_SUCCESS);
}

int LastFileError()
{
    // A set errno wins; the system's code is translated only when errno says nothing, and a code
    // without a counterpart here gives 0.
    if (errno != 0)
        return errno;
    switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    default:
        return 0;
    }
}
