#pragma once

// Whether standard error is a terminal, that is, a person may be watching it.
bool StandardErrorIsTerminal();

// Whether standard input is a terminal: a person may press a key there.
bool StandardInputIsTerminal();
