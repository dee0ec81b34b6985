#pragma once

#include "CEngine.h"

#include <functional>
#include <map>
#include <vector>

// The engines the program supports, kept in ascending motor number. Motor
// number 0 is the sentinel: a line with that number only overwrites the
// sentinel, which is never walked. Negative numbers sort before the sentinel
// and are never reachable either.
class EngineCatalogue
{
public:
    EngineCatalogue();

    // Sorted insert; a record with a motor number already present overwrites it.
    void Insert(const CEngine& record);
    void Clear();

    // The records after the sentinel, in walk order.
    std::vector<const CEngine*> records() const;
    int size() const { return static_cast<int>(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }

    const CEngine& sentinel() const { return m_sentinel; }
    const CEngine* findByMotorNr(int motorNr) const;

    template <typename F> void forEach(F&& visit) const
    {
        for (const auto& [number, record] : m_records)
            visit(record);
    }

private:
    CEngine m_sentinel;
    std::map<int, CEngine> m_records; // motor number > 0 only
};
