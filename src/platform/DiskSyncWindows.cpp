#include "DiskSync.h"

// The file's commit replaces the old one only once it is written; a flush
// hands what Qt holds to the system, which keeps it.
bool SyncToDisk(QFileDevice& file)
{
    return file.flush();
}
