#include "RegisterDifference.h"

#include "ProblemList.h"
#include "Project.h"
#include "Protocol.h"

bool UnitHolds(int written, int answered)
{
    return (written & 0xffff) == answered;
}

namespace {

QString TableMeaning(int reg)
{
    const int index = reg - Reg::kTableFirst;
    return QStringLiteral("curve %1 at %2 rpm")
        .arg(index / Reg::kTableLength + 1)
        .arg(kTableBaseRpm + 50 * (index % Reg::kTableLength));
}

QString JetMeaning(int jet, int point)
{
    static const char* const kPoints[] = {"on", "off", "second on", "second off"};
    return QStringLiteral("power jet %1 %2 point").arg(jet).arg(QLatin1String(kPoints[point]));
}

} // namespace

QString RegisterMeaning(int reg)
{
    const int tableEnd = Reg::kTableFirst + kCurveCount * Reg::kTableLength;
    if (reg >= Reg::kTableFirst && reg < tableEnd)
        return TableMeaning(reg);
    if (reg >= Reg::kJet1First && reg < Reg::kJet1First + 4)
        return JetMeaning(1, reg - Reg::kJet1First);
    if (reg >= Reg::kJet2First && reg < Reg::kJet2First + 4)
        return JetMeaning(2, reg - Reg::kJet2First);
    if (reg >= Reg::kLimiterFirst && reg < Reg::kLimiterFirst + 3) {
        const int first = 2 * (reg - Reg::kLimiterFirst) + 1;
        return QStringLiteral("rev limiters of curves %1 and %2").arg(first).arg(first + 1);
    }
    if (reg >= Reg::kAdvanceAt16000First && reg < Reg::kAdvanceAt16000First + kCurveCount)
        return QStringLiteral("curve %1 at 16000 rpm").arg(reg - Reg::kAdvanceAt16000First + 1);
    switch (reg) {
    case Reg::kLimiterMode:
        return QStringLiteral("rev limiter mode");
    case Reg::kDigitalStart:
        return QStringLiteral("digital start");
    case Reg::kToothAngle:
        return QStringLiteral("tooth angle");
    case Reg::kOptions:
        return QStringLiteral("curves in use, shift delay and spark");
    case Reg::kProgram:
        return QStringLiteral("program and shift delay time");
    default:
        return QString();
    }
}

QString VerifyLine(const RegisterDifference& d)
{
    return QStringLiteral("register %1: wrote %2, unit holds %3")
        .arg(d.reg)
        .arg(d.sent)
        .arg(d.held);
}

QString VerifyFailureText(const std::vector<RegisterDifference>& differences)
{
    QStringList lines;
    for (const RegisterDifference& d : differences)
        lines << VerifyLine(d);
    return QStringLiteral("The unit does not hold what was sent: %1. Send again; if it still "
                          "differs, check the connection and the unit.")
        .arg(JoinProblems(lines));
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
