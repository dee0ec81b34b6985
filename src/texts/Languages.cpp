#include "Languages.h"

std::size_t LanguageIndex(int language)
{
    const bool known = language >= 0 && language < kLanguageCount;
    return std::size_t(known ? language : 0);
}
