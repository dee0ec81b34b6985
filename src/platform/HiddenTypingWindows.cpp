/*
 * Turns the console's echo off on construction and puts the saved mode back on destruction.
 */
#include "HiddenTyping.h"

#include <windows.h>

struct HiddenTyping::Shown
{
    DWORD mode = 0;
};

HiddenTyping::HiddenTyping()
{
    DWORD mode = 0;
    // Fails when standard input is no console, for instance redirected; m_shown then stays empty
    // and nothing is restored.
    if (!::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode))
        return;
    m_shown = std::make_unique<Shown>(Shown{mode});
    ::SetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), mode & ~DWORD(ENABLE_ECHO_INPUT));
}

HiddenTyping::~HiddenTyping()
{
    if (m_shown)
        ::SetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), m_shown->mode);
}
