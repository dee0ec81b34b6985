#pragma once

#include <QFileDevice>

// Puts what was written to an open file on the disk, so that it can replace
// another file safely. False when the system could not; LastFileError() then says why.
bool SyncToDisk(QFileDevice& file);
