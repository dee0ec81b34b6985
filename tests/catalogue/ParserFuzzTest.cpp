// Randomised inputs for the catalogue and correction readers: whatever the
// bytes, they must not crash, hang or read or write past a buffer (the suite
// runs under AddressSanitizer), and what they keep must be consistent.
#include "CatalogueFile.h"
#include "CorrectionCurve.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Fixed seed: a failure is reproducible; the corpus still covers a lot.
std::mt19937 Generator()
{
    return std::mt19937(20261215u);
}

QByteArray RandomBytes(std::mt19937& rng, int maxLength)
{
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes(length(rng), '\0');
    for (auto& c : bytes)
        c = char(byte(rng));
    return bytes;
}

// Mutates a valid sample: flips, inserts and deletes bytes, often separators.
QByteArray Mutate(std::mt19937& rng, QByteArray sample)
{
    const char interesting[] = {';', '\n', '\r', ' ', '-', '.', '0', '9', 'e', '\0', char(0xff)};
    std::uniform_int_distribution<int> edits(1, 12);
    for (int n = edits(rng); n > 0; --n) {
        if (sample.isEmpty()) {
            sample += ';';
            continue;
        }
        std::uniform_int_distribution<qsizetype> at(0, sample.size() - 1);
        const char c = interesting[std::uniform_int_distribution<std::size_t>(
            0, sizeof(interesting) - 1)(rng)];
        switch (rng() % 4) {
        case 0:
            sample[at(rng)] = c;
            break;
        case 1:
            sample.insert(at(rng), c);
            break;
        case 2:
            sample.remove(at(rng), 1);
            break;
        case 3:
            sample.insert(at(rng), QByteArray(int(rng() % 1200), c));
            break;
        }
    }
    return sample;
}

void CheckCatalogue(const QByteArray& text)
{
    EngineCatalogue catalogue;
    RecordingSink sink;
    ParseCatalogue(text, catalogue, sink);
    int previous = 0;
    catalogue.forEach([&](const CEngine& record) {
        EXPECT_GT(record.motor_nr, previous);
        previous = record.motor_nr;
    });
    EXPECT_LE(sink.messages.size(), 11u);
}

void CheckCorrection(const QByteArray& text)
{
    if (auto points = ParseCorrection(text)) {
        EXPECT_LE(points->size(), std::size_t(kMaxCurvePoints));
    }
}

const QByteArray kCatalogueSample = "150;Norta;RS 125;35;rs.cor;1;1.5;12;2500;1;2;e1;e2;e3\r\n"
                                    "120;Norta;Twin;62;none;0;-2;3;900;0;0;-;-;-\n";
const QByteArray kCorrectionSample = "count = 3\r\n0 0\r\n8000 2\r\n16000 2.5\r\n";

} // namespace

TEST(ParserFuzz, catalogueSurvivesRandomAndMutatedInput)
{
    auto rng = Generator();
    for (int i = 0; i < 1500; ++i) {
        CheckCatalogue(RandomBytes(rng, 3000));
        CheckCatalogue(Mutate(rng, kCatalogueSample));
    }
}

TEST(ParserFuzz, correctionSurvivesRandomAndMutatedInput)
{
    auto rng = Generator();
    for (int i = 0; i < 1500; ++i) {
        CheckCorrection(RandomBytes(rng, 3000));
        CheckCorrection(Mutate(rng, kCorrectionSample));
    }
}
