/*
 * Works out which registers a send would change and puts them into words. PlanDifferences compares
 * a send plan with the values a unit holds, and DifferencesFromImage builds that plan for the unit
 * an image describes. ChangeSummary then splits the differences: those that decode to advances are
 * merged into rpm ranges for each curve, the rest become one line each. The ranges depend on
 * register order, so the differences are sorted before they are merged.
 */
#include "ChangeSummary.h"

#include "ChangeTexts.h"
#include "Conversion.h"
#include "Languages.h"
#include "Protocol.h"
#include "UnitCurves.h"

#include <algorithm>
#include <cmath>

namespace {

// Adjacent table entries of one curve that change, and the largest change
// among them.
struct TableRange
{
    int curve = 0;
    int firstRpm = 0;
    int lastRpm = 0;
    float change = 0.0f;
};

int RpmOf(int reg)
{
    // The tables lie one after another, so the remainder is the entry within its curve: with 310
    // entries from 550 rpm, offset 311 is entry 1 of the second curve, 600 rpm.
    return kTableBaseRpm + 50 * ((reg - Reg::kTableFirst) % Reg::kTableLength);
}

void Extend(std::vector<TableRange>& ranges, int reg, float change, bool adjacent)
{
    const int curve = (reg - Reg::kTableFirst) / Reg::kTableLength;
    // The last register of one curve is directly followed by the first of the next, so adjacency
    // alone would join 16000 rpm of one curve to 550 rpm of another.
    if (ranges.empty() || !adjacent || ranges.back().curve != curve) {
        ranges.push_back({curve, RpmOf(reg), RpmOf(reg), change});
        return;
    }
    TableRange& range = ranges.back();
    range.lastRpm = RpmOf(reg);
    // Sizes are compared but the sign is kept: +0.50 followed by -1.25 leaves -1.25. On a tie the
    // earlier change stays.
    if (std::abs(change) > std::abs(range.change))
        range.change = change;
}

// The table ranges, largest change first; the other registers into `others`.
std::vector<TableRange> TableRanges(const Project& project, LinkTransport transport,
                                    const std::vector<RegisterDifference>& differences,
                                    std::vector<RegisterDifference>& others)
{
    std::vector<RegisterDifference> sorted = differences;
    // Extend only looks at the last range, so neighbouring registers must arrive one after the
    // other. This also puts the other settings in register order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.reg < b.reg; });
    std::vector<TableRange> ranges;
    int previous = -1;
    for (const RegisterDifference& d : sorted) {
        // No advances means the register cannot be shown as a point of a curve, so it goes to the
        // settings.
        const auto advances = AdvancesOf(project, transport, d);
        if (!advances) {
            others.push_back(d);
            continue;
        }
        Extend(ranges, d.reg, advances->project - advances->unit, d.reg == previous + 1);
        previous = d.reg;
    }
    // Being stable, the sort leaves ranges with equally large changes in order of curve and rpm.
    std::stable_sort(ranges.begin(), ranges.end(), [](const TableRange& a, const TableRange& b) {
        return std::abs(a.change) > std::abs(b.change);
    });
    return ranges;
}

QString SignedDegrees(float change, const QLocale& locale)
{
    const QString number = locale.toString(double(change), 'f', 2);
    // The locale writes the minus itself; only the plus has to be added, and zero gets no sign.
    return change > 0.0f ? QLatin1Char('+') + number : number;
}

QString RangeLine(const TableRange& r, const ChangeTexts& t, const QLocale& locale)
{
    const QString curve = QString::number(r.curve + 1);
    const QString change = SignedDegrees(r.change, locale);
    if (r.firstRpm == r.lastRpm)
        return t.curveAt.arg(curve, locale.toString(r.firstRpm), change);
    return t.curveRange.arg(curve, locale.toString(r.firstRpm), locale.toString(r.lastRpm), change);
}

// A register's value as the tuner reads it: the advances at 16000 rpm in
// degrees (hundredths in the register), the others as the unit holds them.
QString SettingValue(int reg, int value, const QLocale& locale)
{
    // One such register for each curve: a value of 2550 is shown as 25.50 degrees, with the
    // locale's decimal mark.
    const bool degrees =
        reg >= Reg::kAdvanceAt16000First && reg < Reg::kAdvanceAt16000First + kCurveCount;
    if (!degrees)
        return QString::number(value);
    return locale.toString(double(value) / 100.0, 'f', 2) + QStringLiteral("°");
}

QString SettingLine(const RegisterDifference& d, const ChangeTexts& t, int language)
{
    const QLocale locale = LanguageLocale(language);
    const QString meaning = RegisterMeaning(d.reg, UnitCheckTextsFor(language));
    const QString held = SettingValue(d.reg, d.held, locale);
    const QString sent = SettingValue(d.reg, d.sent, locale);
    // A register without a known meaning is still listed, by its number, so that no change goes
    // unmentioned.
    if (meaning.isEmpty())
        return t.registerChange.arg(QString::number(d.reg), held, sent);
    return t.setting.arg(meaning, held, sent);
}

} // namespace

std::vector<RegisterDifference> PlanDifferences(const std::vector<RegisterWrite>& plan,
                                                const std::map<int, int>& unit)
{
    std::vector<RegisterDifference> differences;
    for (const RegisterWrite& write : plan) {
        const auto held = unit.find(write.reg);
        // UnitHolds decides whether the values agree, not a plain comparison, so this list follows
        // the same rule as DistanceFromUnit.
        if (held != unit.end() && !UnitHolds(write.value, held->second))
            differences.push_back({write.reg, write.value, held->second});
    }
    return differences;
}

std::vector<RegisterDifference>
DifferencesFromImage(const Project& project, LinkTransport transport, const UnitImage& image)
{
    return PlanDifferences(SendPlan(project, IdentityOf(image), transport), image.registers);
}

QStringList ChangeSummary(const Project& project, LinkTransport transport,
                          const std::vector<RegisterDifference>& differences, int language)
{
    const ChangeTexts& t = ChangeTextsFor(language);
    if (differences.empty())
        return {t.nothingChanges};
    const QLocale locale = LanguageLocale(language);
    std::vector<RegisterDifference> others;
    QStringList lines;
    // TableRanges runs once, before the first pass, and fills others as it goes; the loop over
    // others must therefore come second.
    for (const TableRange& range : TableRanges(project, transport, differences, others))
        lines << RangeLine(range, t, locale);
    for (const RegisterDifference& d : others)
        lines << SettingLine(d, t, language);
    return lines;
}
