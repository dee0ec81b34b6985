#pragma once

// Units for the simulated unit's files and the projects sent to them.
#include "Conversion.h"

#include <map>
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

using Registers = std::map<int, int>;

// Every table of a six-curve unit of engine 310, each entry the timing value
// of a random advance of 0 to 30 degrees, and options of no default value.
inline Registers RandomUnit(quint32 seed)
{
    QRandomGenerator random(seed);
    Registers regs{{98, 1},   {103, 2400}, {104, 4250},  {105, 16},   {106, 49},
                   {107, 69}, {110, 2},    {111, 16255}, {114, 2500}, {2000, 12}};
    for (int k = 0; k < 6 * 310; ++k) {
        const int rpm = 550 + 50 * (k % 310);
        const float advance = float(random.bounded(30.0));
        regs[120 + k] = TableValueOfAdvance(advance, rpm, 42.5f, 0.0f, 0.0f);
    }
    return regs;
}

inline QByteArray UnitFile(int motor, int curves, int jets, bool shiftDelay, const Registers& regs,
                           const Registers& stuck = {})
{
    auto map = [](const Registers& r) {
        QJsonObject o;
        for (const auto& [reg, value] : r)
            o.insert(QString::number(reg), value);
        return o;
    };
    QJsonObject unit{{QStringLiteral("motor"), motor},
                     {QStringLiteral("curves"), curves},
                     {QStringLiteral("power_jets"), jets},
                     {QStringLiteral("shift_delay_input"), shiftDelay},
                     {QStringLiteral("tooth"), 42.5},
                     {QStringLiteral("registers"), map(regs)},
                     {QStringLiteral("stuck_registers"), map(stuck)}};
    return QJsonDocument(unit).toJson();
}

// A two-curve project of engine 310 whose curve 1 has `point` between 0 and
// 16000 rpm.
inline QByteArray ProjectFile(const char* point)
{
    return QByteArray("motornr = 310\r\ncurve_count = 2\r\nvalve_control = 1\r\ngearing = 0\r\n"
                      "gear_time = 0\r\nspark = 0\r\nv1 = 3000\r\nv2 = 4000\r\nv3 = 0\r\nv4 = 0\r\n"
                      "\r\nactive = curve1\r\ncount = 3 12000\r\n0 5.00\r\n") +
           point +
           "\r\n16000 26.00\r\n\r\nactive = curve2\r\ncount = 2 none\r\n0 0.00\r\n16000 "
           "0.00\r\n\r\n";
}
