#pragma once

// The cause of the file operation that failed last on this thread, as the
// errno value that names it (ENOSPC, EACCES, ENOENT, ...), or 0 when none is
// known. Qt's file engine on Windows reports through the system's own error
// code and leaves errno alone.
void ClearFileError();
int LastFileError();
