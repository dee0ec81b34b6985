/*
 * Turns the terminal's echo off on construction and puts the saved modes back on destruction.
 */
#include "HiddenTyping.h"

#include <termios.h>
#include <unistd.h>

struct HiddenTyping::Shown
{
    termios modes{};
};

HiddenTyping::HiddenTyping()
{
    termios modes{};
    // Fails when standard input is no terminal; m_shown then stays empty and the destructor
    // restores nothing.
    if (::tcgetattr(STDIN_FILENO, &modes) != 0)
        return;
    m_shown = std::make_unique<Shown>(Shown{modes});
    modes.c_lflag &= ~tcflag_t(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &modes);
}

HiddenTyping::~HiddenTyping()
{
    if (m_shown)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &m_shown->modes);
}
