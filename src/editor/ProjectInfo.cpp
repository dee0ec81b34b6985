/*
 * Turns a project's settings into the words of an information box, its caption and the shift-delay
 * state. The functions read the project and a set of language texts and keep nothing between
 * calls, so a caller asks again after a change. The one-string form and the row form take the same
 * fields through the same conditions, so an edit to one belongs in the other too.
 */
#include "ProjectInfo.h"

#include "FixedTexts.h"

#include "Numbers.h"

QString ProjectInfoText(const Project& p, const TextSnippets& t)
{
    // The degree sign is written as an escape, so it does not depend on the encoding of the source
    // file.
    const QString degree = QStringLiteral("\u00B0");
    return t.curves + QString::number(p.curve_count) + QStringLiteral("\t\t") +
           (p.power_jet_available ? t.powerJetOn : t.powerJetOff) + QStringLiteral("\n\n") +
           t.tooth + QStringLiteral(" ") + FormatFixed(p.expert.tooth_angle, 2, 2) + degree +
           QStringLiteral("\t\t") + t.digitalStart + QString::number(p.expert.digital_start_rpm) +
           t.rpmUnit + QStringLiteral("\n") + t.offset + FormatFixed(p.expert.offset_angle, 2, 2) +
           degree + QStringLiteral("\t") + t.limiter +
           (p.limiter_mode != 0 ? t.limiterStops : t.limiterReturns) + QStringLiteral("\n") +
           t.correction + QStringLiteral("\t") + p.expert.correction_name + QStringLiteral("\n") +
           (p.expert.program_variant != 0 ? t.accurateProgram : t.lowLatencyProgram) +
           (p.gearing != 0 ? t.shiftDelayOn : t.shiftDelayOff);
}

QList<QStringList> ProjectInfoRows(const Project& p, const TextSnippets& t)
{
    const QString degree = QStringLiteral("\u00B0");
    const auto row = [](const QString& left, const QString& right) {
        // The texts carry blanks that pad the one-string form; in separate cells they would push
        // the words out of line.
        return QStringList{left.trimmed(), right.trimmed()};
    };
    return {
        row(t.curves + QString::number(p.curve_count),
            p.power_jet_available ? t.powerJetOn : t.powerJetOff),
        {},
        row(t.tooth + QStringLiteral(" ") + FormatFixed(p.expert.tooth_angle, 2, 2) + degree,
            t.digitalStart + QString::number(p.expert.digital_start_rpm) + t.rpmUnit),
        row(t.offset + FormatFixed(p.expert.offset_angle, 2, 2) + degree,
            t.limiter + (p.limiter_mode != 0 ? t.limiterStops : t.limiterReturns)),
        row(t.correction, p.expert.correction_name),
        row(p.expert.program_variant != 0 ? t.accurateProgram : t.lowLatencyProgram,
            p.gearing != 0 ? t.shiftDelayOn : t.shiftDelayOff),
    };
}

QString ShiftDelayText(const Project& p, const TextSnippets& t)
{
    // Zero is off and 1 is make; any other value reads as break, so a gearing of 2 with spark set
    // gives the break text followed by the retarded text.
    if (p.gearing == 0)
        return t.stateOff;
    return (p.gearing == 1 ? t.stateMake : t.stateBreak) +
           (p.spark ? t.sparkRetarded : t.sparkNone);
}

QString ProjectInfoCaption(const Project& project, bool testMode, const TextSnippets& texts)
{
    if (testMode)
        return Fixed().projectInfoTestCaption.arg(project.motornr);
    return texts.projectInfoGroup;
}
