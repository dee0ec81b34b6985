#pragma once

#include <memory>

// While one lives, what is typed at the terminal of standard input is not
// shown (a password); the terminal is as before once it goes. Nothing
// changes where standard input is no terminal.
class HiddenTyping
{
public:
    HiddenTyping();
    ~HiddenTyping();
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

private:
    struct Shown;
    std::unique_ptr<Shown> m_shown;
};
