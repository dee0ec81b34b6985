#include "PartlyWritten.h"

#include "Protocol.h"

#include <array>
#include <QStringList>

namespace {

constexpr int kCurves = 6;

// The curve a table register belongs to; none for the options.
std::optional<int> CurveOf(int reg)
{
    if (reg < Reg::kTableFirst || reg >= Reg::kTableFirst + kCurves * Reg::kTableLength)
        return std::nullopt;
    return (reg - Reg::kTableFirst) / Reg::kTableLength;
}

// The table writes of each curve.
std::array<int, kCurves> TableWrites(const std::vector<RegisterWrite>& writes)
{
    std::array<int, kCurves> count{};
    for (const RegisterWrite& write : writes) {
        if (const auto curve = CurveOf(write.reg))
            ++count[std::size_t(*curve)];
    }
    return count;
}

// Curve numbers as runs: "1–3, 5".
QString NumberRanges(const QStringList& numbers)
{
    QStringList runs;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers[j + 1].toInt() == numbers[j].toInt() + 1)
            ++j;
        // Two in a row stay two numbers; three or more are a run.
        if (j >= i + 2)
            runs << numbers[i] + QChar(0x2013) + numbers[j];
        else
            runs << numbers.mid(i, j - i + 1);
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}

} // namespace

UnitImage PartlyWrittenImage(const UnitImage& before, const std::vector<RegisterWrite>& made)
{
    UnitImage image = before;
    image.noLongerHeld.clear();
    image.taken = NowWithUtcOffset();
    for (std::size_t i = 0; i + 1 < made.size(); ++i)
        // The unit keeps 16 bits, as a read-back answers them.
        image.registers[made[i].reg] = made[i].value & 0xffff;
    return image;
}

QString PartlyWrittenText(const std::vector<RegisterWrite>& planned,
                          const std::vector<RegisterWrite>& made, const ImageTexts& t)
{
    const std::array<int, kCurves> toWrite = TableWrites(planned);
    const std::array<int, kCurves> written = TableWrites(made);
    // Each curve the run was to write: new, partly written or as before.
    std::array<QStringList, 3> curves;
    for (int c = 0; c < kCurves; ++c) {
        const auto i = std::size_t(c);
        if (toWrite[i] == 0)
            continue;
        const int state = written[i] == toWrite[i] ? 0 : written[i] > 0 ? 1 : 2;
        curves[std::size_t(state)] << QString::number(c + 1);
    }
    const QString states[] = {t.curvesNew, t.curvesPartlyWritten, t.curvesAsBefore};
    QStringList parts;
    for (std::size_t state = 0; state < curves.size(); ++state) {
        if (curves[state].isEmpty())
            continue;
        const QString& which = curves[state].size() == 1 ? t.oneCurve : t.manyCurves;
        parts << t.curveAndState.arg(which.arg(NumberRanges(curves[state])), states[state]);
    }
    return t.partlyWrittenUnit.arg(made.size()).arg(planned.size()).arg(parts.join(t.statesJoin));
}
