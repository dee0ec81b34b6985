#pragma once

// Whether standard error is a terminal, that is, a person may be watching it.
bool StandardErrorIsTerminal();

// Whether standard input is a terminal, that is, a person types at it.
bool StandardInputIsTerminal();
