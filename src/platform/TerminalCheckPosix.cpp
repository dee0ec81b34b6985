/*
 * Asks isatty about the standard descriptors, where exactly 1 means a terminal.
 */
#include "TerminalCheck.h"

#include <unistd.h>

bool StandardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

bool StandardInputIsTerminal()
{
    return ::isatty(STDIN_FILENO) == 1;
}
