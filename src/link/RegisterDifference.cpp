/*
 * Finds registers whose value on the unit differs from the expected one and puts each difference
 * into words. Comparing two register maps yields the differences; VerifyFailureText turns a list
 * of them into one message in the texts it is given, while CompareLine writes a single English
 * line and adds what RegisterMeaning knows of the register.
 */
#include "RegisterDifference.h"

#include "ProblemList.h"
#include "Project.h"
#include "Protocol.h"

bool UnitHolds(int written, int answered)
{
    // Only the written side is masked: -5 becomes 65531 and matches an answer of 65531, while a
    // raw -5 as the answer would not match.
    return (written & 0xffff) == answered;
}

namespace {

QString TableMeaning(int reg, const UnitCheckTexts& texts)
{
    const int index = reg - Reg::kTableFirst;
    // Curves count from 1 and entries lie 50 rpm apart: index kTableLength + 3 is curve 2 at
    // kTableBaseRpm + 150.
    return texts.tableAt.arg(index / Reg::kTableLength + 1)
        .arg(kTableBaseRpm + 50 * (index % Reg::kTableLength));
}

QString JetMeaning(int jet, int point, const UnitCheckTexts& texts)
{
    // Must stay in the order of a jet's four registers; `point` is not checked here, so callers
    // keep it within 0 to 3.
    static constexpr QString UnitCheckTexts::*kPoints[] = {
        &UnitCheckTexts::jetOn, &UnitCheckTexts::jetOff, &UnitCheckTexts::jetSecondOn,
        &UnitCheckTexts::jetSecondOff};
    return (texts.*kPoints[point]).arg(jet);
}

} // namespace

QString RegisterMeaning(int reg, const UnitCheckTexts& texts)
{
    const int tableEnd = Reg::kTableFirst + kCurveCount * Reg::kTableLength;
    if (reg >= Reg::kTableFirst && reg < tableEnd)
        return TableMeaning(reg, texts);
    if (reg >= Reg::kJet1First && reg < Reg::kJet1First + 4)
        return JetMeaning(1, reg - Reg::kJet1First, texts);
    if (reg >= Reg::kJet2First && reg < Reg::kJet2First + 4)
        return JetMeaning(2, reg - Reg::kJet2First, texts);
    if (reg >= Reg::kLimiterFirst && reg < Reg::kLimiterFirst + 3) {
        // Each limiter register serves two curves: offset 1 gives curves 3 and 4.
        const int first = 2 * (reg - Reg::kLimiterFirst) + 1;
        return texts.limiterPair.arg(first).arg(first + 1);
    }
    if (reg >= Reg::kAdvanceAt16000First && reg < Reg::kAdvanceAt16000First + kCurveCount)
        return texts.tableAt.arg(reg - Reg::kAdvanceAt16000First + 1).arg(kMaxRpm);
    switch (reg) {
    case Reg::kLimiterMode:
        return texts.limiterMode;
    case Reg::kDigitalStart:
        return texts.digitalStart;
    case Reg::kToothAngle:
        return texts.toothAngle;
    case Reg::kOptions:
        return texts.curvesInUse;
    case Reg::kProgram:
        return texts.program;
    default:
        return QString();
    }
}

QString VerifyLine(const RegisterDifference& d, const UnitCheckTexts& texts)
{
    return texts.verifyLine.arg(d.reg).arg(d.sent).arg(d.held);
}

QString VerifyFailureText(const std::vector<RegisterDifference>& differences,
                          const UnitCheckTexts& texts)
{
    QStringList lines;
    for (const RegisterDifference& d : differences)
        lines << VerifyLine(d, texts);
    return texts.verifyFailed.arg(JoinProblems(lines, texts.andMore));
}

QString CompareLine(const RegisterDifference& d)
{
    const QString meaning = RegisterMeaning(d.reg);
    QString line =
        QStringLiteral("register %1: project %2, unit %3").arg(d.reg).arg(d.sent).arg(d.held);
    if (!meaning.isEmpty())
        line += QStringLiteral(" (%1)").arg(meaning);
    return line;
}

std::vector<RegisterDifference> RegistersHeldOtherwise(const std::map<int, int>& kept,
                                                       const std::map<int, int>& now)
{
    std::vector<RegisterDifference> differences;
    for (const auto& [reg, value] : kept) {
        const auto held = now.find(reg);
        const int answered = held == now.end() ? 0 : held->second;
        // No 16-bit mask here, unlike UnitHolds, so both maps must hold values in the same form.
        // The test for a missing register comes first because a kept 0 would otherwise equal the 0
        // that stands in for it.
        if (held == now.end() || answered != value)
            differences.push_back({reg, value, answered});
    }
    return differences;
}
