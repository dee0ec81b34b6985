/*
 * Uses the thread's errno itself as the record of the last file error.
 */
#include "FileError.h"

#include <cerrno>

void ClearFileError()
{
    errno = 0;
}

int LastFileError()
{
    return errno;
}
