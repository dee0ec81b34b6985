#pragma once

// Whether standard error is a terminal, that is, a person may be watching it.
bool StandardErrorIsTerminal();
