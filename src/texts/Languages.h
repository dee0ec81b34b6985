#pragma once

#include <cstddef>
#include <QLocale>

// The interface languages, the index of every text table: 0 English,
// 1 Nederlands, 2 Deutsch, 3 Français, 4 Italiano.
inline constexpr int kLanguageCount = 5;

// The table index of an interface language: English for any unknown one.
std::size_t LanguageIndex(int language);

// How the language writes numbers: its thousands separator and decimal sign.
QLocale LanguageLocale(int language);
