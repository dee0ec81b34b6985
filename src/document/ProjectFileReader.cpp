/*
 * Loads a project file or a single-curve file into the project and tells the user what could not
 * be taken. In readProject, options and limiters are applied as their lines arrive, because later
 * lines are judged by what earlier ones set, such as the motor number. Curve points wait in a
 * Reading until the end of the file, when the announced count can be compared with the points
 * found. Problems are collected there too and shown in one message by finish. readCurve has the
 * whole file parsed first and replaces the points only if they are complete.
 */
#include "ProjectFileReader.h"

#include "CurveRules.h"
#include "FixedTexts.h"
#include "HeldValues.h"
#include "MessageSink.h"
#include "ProblemList.h"
#include "ProjectFile.h"
#include "TextLines.h"
#include "TextSnippets.h"
#include "UnitOptionRules.h"

#include <optional>
#include <QDir>

namespace {

// A curve block as read, applied once the whole file has been read.
struct PendingCurve
{
    // Empty means that no count line was seen, which is reported differently from a count of 0.
    std::optional<int> count;
    std::vector<CurvePoint> points;
};

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// What opening a project file gathers until the whole file has been read.
struct ProjectFileReader::Reading
{
    explicit Reading(const ReadTexts& texts) : held(texts) {}

    std::array<PendingCurve, kCurveCount> pending;
    // Starts at curve 1, in step with ParseProjectFile, which accepts points before any "active"
    // line. It is empty after an "active" line with a number outside the curves.
    std::optional<int> current = 0; // the curve the point lines belong to
    // Holds the gear_time line until the spark line arrives, which puts it into the project.
    int rememberedGearTime = 0;
    bool ownEngineValues = false;
    bool unsupported = false;
    ProblemList problems;
    HeldValues held;
};

ProjectFileReader::ProjectFileReader(Project& project, const EngineSource& source,
                                     const QString& noneWord, const ReadTexts& texts,
                                     MessageSink& sink)
    : m_project(project), m_source(source), m_noneWord(noneWord), m_texts(texts), m_sink(sink)
{
}

OpenResult ProjectFileReader::readProject(const QString& path)
{
    // Has to be read before any line is applied, since a motornr line overwrites it and
    // bringBackEngine needs the old number.
    const int previousMotor = m_project.motornr;
    QFile file(path);
    // An empty path ends quietly; only a path that cannot be opened brings a message.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (!path.isEmpty())
            m_sink.showMessage({m_texts.notOpened.arg(Native(path)), MessageIcon::Error});
        return OpenResult::NotOpened;
    }
    // Runs only once the file is open, so a failed open leaves the project as it was.
    prepare();
    Reading reading(m_texts);
    TextLineReader lines(file, kMaxFileLineRead);
    ParseProjectFile(lines, m_noneWord, [&](FileLine line) {
        // Comes before applyLine, so that the line is dealt with before it reaches the project.
        // IsServoCurve is asked again for each line, because earlier lines may have changed the
        // project.
        HoldFileLine(line, reading.current, reading.held, IsServoCurve(m_project, reading.current));
        applyLine(line, reading);
        return !reading.unsupported;
    });
    // Parsing stopped at the motornr line. finish is skipped, so the points gathered so far are
    // dropped.
    if (reading.unsupported) {
        bringBackEngine(previousMotor);
        return OpenResult::Unsupported;
    }
    finish(path, reading);
    return OpenResult::Opened;
}

// A file may lack these lines, and without the reset the shift delay and points of the previously
// open project would remain in the new one.
void ProjectFileReader::prepare()
{
    Project& p = m_project;
    p.gearing = 0;
    p.gear_time = 0;
    for (IgnitionCurve& curve : p.curves)
        curve.points = IgnitionCurve::StraightPoints();
}

void ProjectFileReader::applyLine(const FileLine& line, Reading& r)
{
    Project& p = m_project;
    switch (line.key) {
    case FileLine::Key::ValveControl:
        ApplyValveControl(p, line.value);
        break;
    case FileLine::Key::CurveCount:
        SetCurveCount(p, line.value);
        break;
    // A number other than 0 that leaves the engine name at kNoEngine marks the file as
    // unsupported, which makes the callback in readProject return false.
    case FileLine::Key::MotorNr:
        p.motornr = line.value;
        SelectEngineByMotorNr(p, m_source, line.value);
        // Engine 0 is no engine (a read-back of such a unit saves it): the
        // project opens without one.
        r.unsupported = p.engine_name == kNoEngine && line.value != 0;
        break;
    // The eight thresholds arrive with one running index: w2 has index 5, so it goes to w at
    // position 1.
    case FileLine::Key::Threshold:
        (line.index < 4 ? p.v : p.w)[std::size_t(line.index % 4)] = line.value;
        break;
    // Files count curves from 1, the arrays from 0: "curve3" makes current 2.
    case FileLine::Key::ActiveCurve:
        r.current = line.value >= 1 && line.value <= kCurveCount
                        ? std::optional<int>(line.value - 1)
                        : std::nullopt;
        if (!r.current)
            r.problems.add(m_texts.noCurve.arg(line.value));
        break;
    case FileLine::Key::CurveHeader:
        startCurveBlock(line, r);
        break;
    case FileLine::Key::Gearing:
        // Any value other than 1 or 2 switches the shift delay off.
        SetShiftDelayMode(p, line.value == 1 || line.value == 2 ? line.value : 0);
        break;
    case FileLine::Key::GearTime:
        r.rememberedGearTime = line.value;
        break;
    case FileLine::Key::Spark:
        SetShiftDelaySpark(p, line.value != 0);
        // Assigned after both shift delay setters have run, so the time from the file is the one
        // that stays. ProjectFileText writes gearing, gear_time and spark in the order this relies
        // on.
        p.gear_time = r.rememberedGearTime;
        break;
    case FileLine::Key::Point:
        takePoint(line, r);
        break;
    case FileLine::Key::ToothAngle:
    case FileLine::Key::DigitalStart:
    case FileLine::Key::Program:
    case FileLine::Key::OffsetAngle:
    case FileLine::Key::Correction:
        // The call stands on the left of the || so that it runs for every line. The other way
        // round, the first accepted value would keep the later ones from being applied.
        r.ownEngineValues = applyOwnEngineLine(line, r) || r.ownEngineValues;
        break;
    // These keys belong to the standard-options file and are not in the table for project files;
    // they are listed to keep the switch complete.
    case FileLine::Key::CommPort:
    case FileLine::Key::CommDevice:
        break;
    }
}

void ProjectFileReader::startCurveBlock(const FileLine& line, Reading& r)
{
    // The parser hands on count lines even when no curve is current, so the check is needed before
    // the index is used.
    if (!r.current)
        return;
    PendingCurve& block = r.pending[std::size_t(*r.current)];
    block.count = line.value;
    // A repeated count line starts the block afresh: the points gathered before it are discarded
    // and the new count applies.
    block.points.clear();
    m_project.curves[std::size_t(*r.current)].limiter = line.label;
}

void ProjectFileReader::bringBackEngine(int previousMotor)
{
    SelectEngineByMotorNr(m_project, m_source, previousMotor);
    m_sink.showMessage({Fixed().unsupportedBrand, MessageIcon::None});
}

void ProjectFileReader::finish(const QString& path, Reading& r)
{
    Project& p = m_project;
    // The scale derives from the tooth angle and the program, which come on separate lines, so it
    // is worked out once when the whole file has been read.
    if (r.ownEngineValues) {
        UpdateAngleScale(p);
        SettleOptions(p);
    }
    for (int k = 0; k < kCurveCount; ++k)
        takePendingCurve(k, r);
    p.table_base_rpm = kTableBaseRpm;
    p.max_rpm = kMaxRpm;
    if (!r.problems.isEmpty()) {
        m_sink.showMessage(
            {m_texts.notReadCompletely.arg(Native(path), r.problems.joined(m_texts.andMore)),
             MessageIcon::Warning});
    }
    if (!r.held.isEmpty())
        m_sink.showMessage({r.held.message(Native(path)), MessageIcon::Warning});
}

bool ProjectFileReader::applyOwnEngineLine(const FileLine& line, Reading& r)
{
    // A project with an engine takes these values from the catalogue, never from a file.
    Project& p = m_project;
    // Looks at the motor number as read so far, which works because ProjectFileText writes motornr
    // as the first line.
    if (p.motornr != 0)
        return false;
    ExpertSettings& e = p.expert;
    switch (line.key) {
    case FileLine::Key::ToothAngle:
        e.tooth_angle = float(line.real);
        break;
    case FileLine::Key::DigitalStart:
        e.digital_start_rpm = line.value;
        break;
    case FileLine::Key::Program:
        e.program_variant = line.value;
        break;
    case FileLine::Key::OffsetAngle:
        e.offset_angle = float(line.real);
        break;
    case FileLine::Key::Correction:
        // Only a file of the corrections folder: a project file names no other path.
        if (!IsPlainFileName(line.label)) {
            r.problems.add(m_texts.correctionNotInFolder.arg(line.label));
            // Returning here leaves own_values as it was, so a refused name alone does not mark
            // the settings as the project's own.
            return false;
        }
        e.correction_name = line.label;
        LoadCorrection(m_source.correctionsFolder, e.correction_name, true, p.correction, m_sink);
        break;
    default:
        return false;
    }
    e.own_values = true;
    return true;
}

void ProjectFileReader::takePendingCurve(int k, Reading& r)
{
    const PendingCurve& block = r.pending[std::size_t(k)];
    const std::vector<CurvePoint>& points = block.points;
    // Points without a count line are reported but not taken, and the curve stays the straight
    // line from prepare.
    if (!block.count) {
        if (!points.empty())
            r.problems.add(m_texts.pointsWithoutCount.arg(k + 1));
        return;
    }
    const int count = *block.count;
    const auto read = qsizetype(points.size());
    IgnitionCurve& curve = m_project.curves[std::size_t(k)];
    if (count == read && read >= 2) {
        curve.points = points;
        return;
    }
    r.problems.add(m_texts.countDiffers.arg(k + 1).arg(count).arg(read));
    // Never more points than the count says, never points that were not read.
    const qsizetype taken = qMin<qsizetype>(qMax(count, 0), read);
    // With a count of 5 and 3 points read, the 3 are taken; with a count of 2 and 4 read, the
    // first 2. If fewer than two points were read, the curve stays straight.
    if (taken >= 2)
        curve.points.assign(points.begin(), points.begin() + taken);
    else if (read >= 2)
        curve.points = points;
}

void ProjectFileReader::takePoint(const FileLine& line, Reading& r)
{
    if (!r.current)
        return;
    std::vector<CurvePoint>& points = r.pending[std::size_t(*r.current)].points;
    if (points.size() < std::size_t(kMaxCurvePoints)) {
        points.push_back(line.point);
        return;
    }
    // Reached again for every further point line, hence addOnce: the user sees one entry for the
    // curve.
    r.problems.addOnce(m_texts.tooManyPoints.arg(*r.current + 1));
}

bool ProjectFileReader::readCurve(const QString& path, int k)
{
    QByteArray text;
    if (path.isEmpty())
        return false;
    if (!ReadTextFile(path, text)) {
        m_sink.showMessage({m_texts.notOpened.arg(Native(path)), MessageIcon::Error});
        return false;
    }
    const CurveFileContent content = ParseCurveFile(text, m_noneWord);
    // at() throws when k is not a curve index, before anything in the project has changed.
    IgnitionCurve& curve = m_project.curves.at(std::size_t(k));
    // The limiter is taken from the header even if the points are refused below.
    if (content.label)
        curve.limiter = *content.label;
    if (!content.points) {
        const QString why =
            content.tooManyPoints ? m_texts.fileTooManyPoints
            : content.headerCount < 0
                ? m_texts.fileNoCountLine
                : m_texts.fileCountDiffers.arg(content.headerCount).arg(content.pointLines);
        m_sink.showMessage({m_texts.pointsNotTaken.arg(Native(path), why), MessageIcon::Warning});
        return false;
    }
    HeldValues held(m_texts);
    // Cleared only after the refusals above, so a file with a wrong count leaves the existing
    // points in place.
    curve.points.clear();
    for (const CurvePoint& point : *content.points)
        curve.points.push_back(held.holdPoint(std::nullopt, point, IsServoCurve(m_project, k)));
    m_sink.showMessage({Fixed().pointsAboveLimit, MessageIcon::None});
    if (!held.isEmpty())
        m_sink.showMessage({held.message(Native(path)), MessageIcon::Warning});
    return true;
}
