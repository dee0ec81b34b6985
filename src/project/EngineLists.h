#pragma once

#include "EngineCatalogue.h"

#include <QStringList>

// A sorted drop-down list as the window shows it: its entries and the
// selected one (-1 for none).
struct SortedList
{
    QStringList items;
    int selected = -1;

    // Inserts in the list's order (case-insensitive, like the window's lists).
    void add(const QString& item);
    // Selects the first entry equal to text, ignoring case; false if none.
    bool select(const QString& text);
    QString selectedText() const { return selected >= 0 ? items.value(selected) : QString(); }
};

inline constexpr int kMaxBrands = 100;

// The brands to list, in the order of the first engine of each: engines with
// a tooth angle and an admitted category; "TEST" only in test mode.
QStringList ListBrands(const EngineCatalogue& catalogue, int brandFilter, bool testMode);

// The engine names of a brand. A brandFilter of -1 admits every category.
QStringList ListEngines(const EngineCatalogue& catalogue, const QString& brand, int brandFilter);
