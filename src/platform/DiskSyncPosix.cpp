/*
 * Has the kernel write the file's data to disk through fsync on its descriptor.
 */
#include "DiskSync.h"

#include <unistd.h>

bool SyncToDisk(QFileDevice& file)
{
    return ::fsync(file.handle()) == 0;
}
