// Figures for the catalogue and curve code: run build/bench/bench/quorvel-bench.
#include "CatalogueFile.h"
#include "CurvePoint.h"
#include "TextLines.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace {

class NullSink : public MessageSink
{
public:
    void showMessage(const Message&) override {}
    bool askYesNo(const Message&) override { return false; }
};

// Records in shuffled motor-number order, as a hand-kept catalogue may be.
QByteArray CatalogueText(int records)
{
    QByteArray text;
    for (int i = 0; i < records; ++i) {
        const int motor = 1 + (i * 7919) % records;
        text += QByteArray::number(motor) + ";Brand" + QByteArray::number(motor % 40) + ";Engine " +
                QByteArray::number(motor) + ";42.5;corr" + QByteArray::number(motor % 9) +
                ".cor;1;-1.5;13;2500;1;" + QByteArray::number(motor % 3) + ";-;-;-\r\n";
    }
    return text;
}

// The heap in use, from the allocator.
double HeapBytes()
{
    return double(mallinfo2().uordblks);
}

// Reported besides the time: the heap the loaded catalogue holds, against
// the file's size (the records must not take many times the file).
void BM_LoadAndParseCatalogue(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.eHmd"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        state.SkipWithError("cannot write the catalogue");
    file.write(ScrambleCatalogue(CatalogueText(int(state.range(0))), BuildCatalogueKey()));
    const double fileBytes = double(file.size());
    file.close();
    NullSink sink;
    double held = 0;
    for (auto _ : state) {
        const double before = HeapBytes();
        EngineCatalogue catalogue;
        const auto text = LoadCatalogueFile(path, sink);
        if (!text) {
            state.SkipWithError("the catalogue was not read");
            break;
        }
        ParseCatalogue(*text, catalogue, sink);
        held = HeapBytes() - before;
        benchmark::DoNotOptimize(catalogue.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["held_MB"] = held / 1e6;
    state.counters["held_per_file_byte"] = held / fileBytes;
}
// The larger one is about as large as a catalogue file may be (kMaxCatalogueBytes).
BENCHMARK(BM_LoadAndParseCatalogue)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A file without a single line end, read as the file readers do (298 bytes
// a read): the time must grow with the size, not with its square.
void BM_ReadTextWithoutLineEnds(benchmark::State& state)
{
    const QByteArray text(qsizetype(state.range(0)) * 1000 * 1000, 'x');
    for (auto _ : state) {
        TextLineReader reader(text, 298);
        QByteArray line;
        qsizetype lines = 0;
        while (reader.next(line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * qint64(text.size()));
}
BENCHMARK(BM_ReadTextWithoutLineEnds)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

// One unit table's worth of lookups (310 rpms, 550 to 16000) on a full curve.
void BM_EvaluateCurve500Points(benchmark::State& state)
{
    std::vector<CurvePoint> curve;
    for (int i = 0; i < kMaxCurvePoints; ++i)
        curve.push_back({float(i) * 16000.0f / float(kMaxCurvePoints - 1), float(i % 37)});
    for (auto _ : state) {
        float sum = 0.0f;
        for (int j = 0; j < 310; ++j)
            sum += EvaluateCurve(curve, 550 + 50 * j);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 310);
}
BENCHMARK(BM_EvaluateCurve500Points)->Unit(benchmark::kMicrosecond);

} // namespace
