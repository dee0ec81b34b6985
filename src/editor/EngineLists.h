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

struct Project;

// The window's brand and engine lists: the brands of the catalogue, the
// engines of one brand and the entries selected. A choice of the view: undo
// never changes it, but it follows the project's engine.
class EngineChoice
{
public:
    EngineChoice(const EngineCatalogue& catalogue, int brandFilter, bool testMode);

    const SortedList& brands() const { return m_brands; }
    const SortedList& engines() const { return m_engines; }

    // Every brand the installation admits, and no engine yet.
    void fillBrands();
    // The engines the installation admits of `brand`, none selected, to choose from.
    void offerBrand(const QString& brand);
    // The lists show the project's brand and engine: an engine chosen by
    // number (a file, a unit, undo) among every engine of its brand;
    // `keepList` keeps the engines listed when they include it (one picked
    // in the list stays among those listed). `brand` is the brand shown,
    // when the lists show another than the engine's.
    void show(const Project& project, bool keepList, const QString& brand = {});

private:
    // Every engine of the brand (of any category) and " none".
    void fillEngines(const QString& brand);
    // False when the list does not hold the project's engine.
    bool selectEngine(const Project& project);

    const EngineCatalogue& m_catalogue;
    int m_brandFilter;
    bool m_testMode;
    SortedList m_brands;
    SortedList m_engines;
};
