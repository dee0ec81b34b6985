#pragma once

#include <QString>

// Phrases that several tables share, stated once.
struct Phrases
{
    // The problems a message leaves out (%1 their count), after those it names.
    QString andMore;
};

const Phrases& PhrasesFor(int language);
