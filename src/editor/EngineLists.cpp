/*
 * Builds the brand and engine lists from a walk through the catalogue and keeps an entry selected
 * in each. ListBrands and ListEngines filter the records in catalogue order; SortedList then puts
 * the names in order as they are added. EngineChoice refills its engine list for browsing a brand,
 * with the category filter, or for showing the project's engine, without it.
 */
#include "EngineLists.h"

#include "EngineRules.h"
#include "Project.h"

#include <algorithm>

void SortedList::add(const QString& item)
{
    auto before = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    auto at = std::upper_bound(items.begin(), items.end(), item, before);
    const auto index = at - items.begin();
    items.insert(index, item);
    // The selection stays on its entry, not its position: adding B to A, C with C selected (1)
    // inserts at 1 and moves the selection to 2. With none selected, -1 is below any index and
    // stays.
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
    // The earlier selection is left as it was.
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
        // For the records A, TEST, B outside test mode, TEST finds A still current and already
        // listed, so the result is A, B. Once kMaxBrands are listed, further brands are left out.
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

EngineChoice::EngineChoice(const EngineCatalogue& catalogue, int brandFilter, bool testMode)
    : m_catalogue(catalogue), m_brandFilter(brandFilter), m_testMode(testMode)
{
    m_engines.add(kNoEngine);
}

void EngineChoice::fillBrands()
{
    m_brands = {};
    for (const QString& brand : ListBrands(m_catalogue, m_brandFilter, m_testMode))
        m_brands.add(brand);
    m_engines = {};
    m_engines.add(kNoEngine);
}

void EngineChoice::offerBrand(const QString& brand)
{
    m_brands.select(brand);
    m_engines = {};
    for (const QString& name : ListEngines(m_catalogue, brand, m_brandFilter))
        m_engines.add(name);
    m_engines.add(kNoEngine);
    m_engines.select(kNoEngine);
}

void EngineChoice::show(const Project& project, bool keepList, const QString& brand)
{
    const QString& shown = brand.isEmpty() ? project.brand_name : brand;
    m_brands.select(shown);
    // A project without a catalogue engine counts as found, so the listed engines then stay too.
    if (keepList && selectEngine(project))
        return;
    fillEngines(shown);
    selectEngine(project);
}

void EngineChoice::fillEngines(const QString& brand)
{
    m_engines = {};
    // -1 lifts the category filter: a project may name an engine that the installation would not
    // offer.
    for (const QString& name : ListEngines(m_catalogue, brand, -1))
        m_engines.add(name);
    m_engines.add(kNoEngine);
}

bool EngineChoice::selectEngine(const Project& project)
{
    const QString& engine = project.engine_name;
    if (engine != kNoEngine && engine != kDetachedEngine)
        return m_engines.select(engine);
    // No catalogue engine: the list's first entry, " none".
    m_engines.selected = m_engines.items.isEmpty() ? -1 : 0;
    return true;
}
