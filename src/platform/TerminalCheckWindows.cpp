/*
 * Asks the C runtime's _isatty, whose yes is any nonzero value.
 */
#include "TerminalCheck.h"

#include <cstdio>
#include <io.h>

bool StandardErrorIsTerminal()
{
    return ::_isatty(::_fileno(stderr)) != 0;
}

bool StandardInputIsTerminal()
{
    return ::_isatty(::_fileno(stdin)) != 0;
}
