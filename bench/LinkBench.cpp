// Figures for the link code: conversion and whole sessions against the
// in-process simulated unit (the program's own cost per command).
#include "BenchApp.h"
#include "Conversion.h"
#include "ReadBackSession.h"
#include "SendSession.h"
#include "SimulatedRun.h"

#include <benchmark/benchmark.h>

namespace {

Project SixFullCurves()
{
    Project p;
    p.motornr = 150;
    p.curve_count = 6;
    p.expert.tooth_angle = 42.5f;
    p.expert.offset_angle = 1.5f;
    p.correction.points.clear();
    // Points lie 32 apart and their values cycle from 0 to 1.5 in steps of 0.25: point 8 is {256,
    // 0.25}.
    for (int i = 0; i < kMaxCurvePoints; ++i)
        p.correction.points.push_back({float(i) * 32.0f, float(i % 7) * 0.25f});
    for (IgnitionCurve& curve : p.curves) {
        curve.points.clear();
        // Dividing by one less than the count puts the first point at 0 and the last at 16000 rpm.
        // The advance climbs from 0 to 39 and drops back, so neighbouring points differ.
        for (int i = 0; i < kMaxCurvePoints; ++i)
            curve.points.push_back(
                {float(i) * 16000.0f / float(kMaxCurvePoints - 1), float(i % 40)});
        curve.limiter = QStringLiteral("12000");
    }
    return p;
}

void BM_ConvertSixCurvesOf500Points(benchmark::State& state)
{
    // Built before the loop, so that only the conversion is timed.
    const Project p = SixFullCurves();
    for (auto _ : state) {
        int sum = 0;
        // As a send's plan makes them: each table whole, in one pass.
        for (int curve = 0; curve < kCurveCount; ++curve) {
            for (const int value : TableValues(p, curve))
                sum += value;
            sum += AdvanceAt16000Value(p, curve);
        }
        for (int pair = 0; pair < 3; ++pair)
            sum += LimiterRegisterValue(p, pair);
        // Without a use of the sum the compiler could drop the conversions.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ConvertSixCurvesOf500Points)->Unit(benchmark::kMicrosecond);

void BM_WholeSendAgainstSimulator(benchmark::State& state)
{
    const EngineCatalogue catalogue = BenchCatalogue();
    UnitConfig config;
    // The same motor number as in the project and in the catalogue's one engine.
    config.motorNr = 150;
    std::int64_t commands = 0;
    for (auto _ : state) {
        Project p = SixFullCurves();
        // A new unit for each pass: nothing an earlier send wrote carries over, and received()
        // counts this run alone. Building project and unit is part of the time.
        UnitSimulator unit(config);
        SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
        RunWithSimulator(session, unit);
        commands += std::int64_t(unit.received().size());
    }
    // kIsRate divides the total over all passes by the measured time: 20000 commands in 4 s show
    // as 5000.
    state.counters["commands/s"] =
        benchmark::Counter(double(commands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeSendAgainstSimulator)->Unit(benchmark::kMillisecond);

void BM_WholeReadBackAgainstSimulator(benchmark::State& state)
{
    const EngineCatalogue catalogue = BenchCatalogue();
    const Project p = SixFullCurves();
    UnitConfig config;
    config.motorNr = 150;
    std::int64_t commands = 0;
    for (auto _ : state) {
        // This unit starts from the config alone; the project goes to the session and is never
        // sent to the unit first.
        UnitSimulator unit(config);
        ReadBackSession session(p, catalogue, 7, QString(), LinkTransport::Serial, 0);
        RunWithSimulator(session, unit);
        commands += std::int64_t(unit.received().size());
    }
    state.counters["commands/s"] =
        benchmark::Counter(double(commands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeReadBackAgainstSimulator)->Unit(benchmark::kMillisecond);

} // namespace
