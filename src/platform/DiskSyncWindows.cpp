#include "DiskSync.h"

#include <io.h>
#include <windows.h>

// The file's commit replaces the old one only once it is written: what Qt
// holds goes to the system, and the system writes its cache to the disk.
bool SyncToDisk(QFileDevice& file)
{
    if (!file.flush())
        return false;
    const int descriptor = file.handle();
    if (descriptor < 0)
        return false;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
}
