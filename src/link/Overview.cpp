// The report of a read-back, "CDI-unit overview".
#include "Numbers.h"
#include "ReadBackSession.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Collects the report as one string in which every line, the last included, ends with kLineEnd.
class Report
{
public:
    void line(const QString& text) { m_text += text + kLineEnd; }
    void value(const QString& label, int value)
    {
        line(label + QStringLiteral(": ") + QString::number(value));
    }
    QString text() const { return m_text; }

private:
    QString m_text;
};

// The curve is a zero-based index into the samples and limiter values, while the name carries the
// number shown to the user. Without a limiter, limiterRpm is not touched.
void CurveBlock(Report& report, const ReadBackResult& r, const ReadBackTexts& t,
                const QString& name, int curve, bool withLimiter)
{
    report.line(t.curveLabel + name);
    report.line(QStringLiteral("--------"));
    if (withLimiter)
        report.value(t.limiterLabel, r.limiterRpm[std::size_t(curve)]);
    const auto& samples = r.samples[std::size_t(curve)];
    // The index is padded to three places so that the colons line up: entry 7 starts with three
    // spaces, entry 120 with one.
    for (int i = 0; i < int(samples.size()); ++i)
        report.line(
            QStringLiteral(" %1: %2").arg(i, 3).arg(FormatFixed(samples[std::size_t(i)], 2)));
}

QString ShiftDelayLine(const ReadBackResult& r, const ReadBackTexts& t)
{
    if (!r.shiftDelayAvailable)
        return t.shiftDelayOff;
    QString text = t.shiftDelayOn;
    if (r.extendedKind) {
        // A kind other than 1 or 2 shows as contact off, but only kind 0 leaves out the spark
        // text. Kind 2 with a retarded spark and 80 ms gives the on text, break contact, retarded
        // and "-> 80 ms".
        text += r.shiftKind == 1 ? t.makeContact : r.shiftKind == 2 ? t.breakContact : t.contactOff;
        if (r.shiftKind != 0)
            text += r.sparkRetarded ? t.retarded : t.noSpark;
    }
    return text + QStringLiteral("-> %1 ms").arg(r.shiftTimeMs);
}

} // namespace

QString BuildOverview(const ReadBackResult& r, LinkTransport transport, int language)
{
    const ReadBackTexts& t = ReadBackTextsFor(language);
    const bool usb = transport == LinkTransport::Usb;
    Report report;
    report.line(usb ? t.title : QStringLiteral("CDI-unit overview"));
    // 17 dashes match the length of the fixed serial title; the USB title comes from the
    // language's texts and gets the same rule whatever its length.
    report.line(QString(17, QLatin1Char('-')));
    report.line(QString());
    report.line(t.brandLabel + QStringLiteral(": ") +
                (usb ? r.brandName + QLatin1Char(' ') + r.engineName : r.engineName));
    report.value(t.curvesLabel, r.graphCount);
    report.value(t.powerJetsLabel, r.powerJets);
    report.line(ShiftDelayLine(r, t));
    report.value(t.digitalRpmLabel, r.minDigitalRpm);
    report.line(t.angleLabel + QStringLiteral(": ") + FormatFixed(r.unitTooth, 2));
    report.value(t.curvesInUseLabel, r.curvesInUse);
    const QString jet1[] = {t.jet1OnA, t.jet1OffA, t.jet1OnB, t.jet1OffB};
    for (std::size_t i = 0; i < 4; ++i)
        report.value(jet1[i], r.jet1Rpm[i]);
    // The second jet's points appear only with two power jets, while the first jet's are listed
    // whatever the count.
    if (r.powerJets == 2) {
        const QString jet2[] = {t.jet2OnA, t.jet2OffA, t.jet2OnB, t.jet2OffB};
        for (std::size_t i = 0; i < 4; ++i)
            report.value(jet2[i], r.jet2Rpm[i]);
    }
    report.value(t.programChoiceLabel, r.unitVariant);
    // Units with an engine number up to 4 have no rev limiter.
    const bool limiters = r.motorNr > 4;
    report.line(limiters ? t.limiterAvailable : t.limiterNotAvailable);

    CurveBlock(report, r, t, QStringLiteral(" 1:"), 0, limiters);
    if (r.curvesInUse > 1)
        CurveBlock(report, r, t, QStringLiteral(" 2:"), 1, limiters);
    // The servo table sits at index 2, the third curve's place, and is shown even when only one or
    // two curves are in use.
    if (usb && r.servoTable)
        CurveBlock(report, r, t, QStringLiteral(" servo:"), 2, false);
    // With more than two curves in use, the count read sets the end, capped at six. If 3 were
    // read, only index 2 is visited; if 6 were read over USB with a servo table, index 2 is
    // skipped and curves 4 to 6 follow.
    if (r.curvesInUse > 2) {
        // Only tables that were read: the servo table is shown once, as such.
        for (int c = 2; c < qMin(6, r.curvesRead); ++c) {
            if (!(usb && r.servoTable && c == 2))
                CurveBlock(report, r, t, QStringLiteral(" %1:").arg(c + 1), c, limiters);
        }
    }
    return report.text();
}
