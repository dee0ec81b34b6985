/*
 * Gives the class a form without pseudo-terminals: available() and open() answer false, and
 * reading and writing return -1.
 */
#include "PseudoTerminal.h"

struct PseudoTerminal::Ends
{
};

PseudoTerminal::PseudoTerminal() : m_ends(std::make_unique<Ends>()) {}

PseudoTerminal::~PseudoTerminal() = default;

bool PseudoTerminal::available()
{
    return false;
}

bool PseudoTerminal::open()
{
    return false;
}

qsizetype PseudoTerminal::write(const char*, qsizetype)
{
    return -1;
}

qsizetype PseudoTerminal::read(char*, qsizetype, int)
{
    return -1;
}
