/*
 * Fills the brand and engine lists by walking the catalogue once per call, keeping its order,
 * while SortedList keeps its own entries sorted and its selection on the same entry.
 */
#include "EngineLists.h"

#include <algorithm>

void SortedList::add(const QString& item)
{
    auto before = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    // The upper bound puts a new item after those equal to it.
    auto at = std::upper_bound(items.begin(), items.end(), item, before);
    const auto index = at - items.begin();
    items.insert(index, item);
    // With entry 2 selected, an insert at 2 moves the selection to 3, the same text. No selection,
    // -1, is below every index and stays.
    if (selected >= index)
        ++selected;
}

bool SortedList::select(const QString& text)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (QString::compare(items[i], text, Qt::CaseInsensitive) == 0) {
            selected = int(i);
            return true;
        }
    }
    return false;
}

QStringList ListBrands(const EngineCatalogue& catalogue, int brandFilter, bool testMode)
{
    QStringList brands;
    QString current;
    catalogue.forEach([&](const CEngine& record) {
        if (!record.isUsable() || !record.isAdmittedBy(brandFilter))
            return;
        // Outside test mode a "TEST" engine leaves the current brand as it was.
        if (testMode || record.brand != QLatin1String("TEST"))
            current = record.brand;
        // After a skipped "TEST" engine, current is still the previous brand, already handled, or
        // empty if none came before.
        if (!current.isEmpty() && !brands.contains(current) && brands.size() < kMaxBrands)
            brands.append(current);
    });
    return brands;
}

QStringList ListEngines(const EngineCatalogue& catalogue, const QString& brand, int brandFilter)
{
    QStringList engines;
    catalogue.forEach([&](const CEngine& record) {
        if (record.isUsable() && record.brand == brand &&
            (brandFilter < 0 || record.isAdmittedBy(brandFilter)))
            engines.append(record.engine_name);
    });
    return engines;
}
