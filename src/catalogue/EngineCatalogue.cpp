/*
 * Keeps the engines in a map ordered by motor number, with the record for number 0 held apart from
 * it. A new or cleared catalogue starts with a sentinel whose texts all read "none".
 */
#include "EngineCatalogue.h"

namespace {

CEngine MakeSentinel()
{
    CEngine sentinel;
    const QString none = QStringLiteral("none");
    sentinel.brand = sentinel.engine_name = sentinel.correction_name = none;
    sentinel.extra1 = sentinel.extra2 = sentinel.extra3 = none;
    return sentinel;
}

} // namespace

EngineCatalogue::EngineCatalogue() : m_sentinel(MakeSentinel()) {}

void EngineCatalogue::Insert(const CEngine& record)
{
    if (record.motor_nr < 0)
        return;
    if (record.motor_nr == 0) {
        m_sentinel = record;
        return;
    }
    m_records.insert_or_assign(record.motor_nr, record);
}

void EngineCatalogue::Clear()
{
    m_sentinel = MakeSentinel();
    m_records.clear();
}

// The pointers lead into the map's nodes. A later Insert leaves them valid, though one with the
// same motor number changes the record behind them; Clear makes them dangle.
std::vector<const CEngine*> EngineCatalogue::records() const
{
    std::vector<const CEngine*> list;
    list.reserve(m_records.size());
    for (const auto& [number, record] : m_records)
        list.push_back(&record);
    return list;
}

const CEngine* EngineCatalogue::findByMotorNr(int motorNr) const
{
    auto it = m_records.find(motorNr);
    return it == m_records.end() ? nullptr : &it->second;
}
