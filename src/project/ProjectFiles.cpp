// Project, curve and standard-options files of the editor.
#include "ControlIds.h"
#include "FileSaving.h"
#include "Numbers.h"
#include "ProblemList.h"
#include "ProjectEditor.h"
#include "ProjectFile.h"
#include "TextLines.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A curve block as read, applied once the whole file has been read.
struct PendingCurve
{
    // Empty until a count line is seen, which keeps "no count line" apart from a count of 0.
    std::optional<int> count;
    std::vector<CurvePoint> points;
};

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// ---------------------------------------------------------------- dialogs

FileDialogSetup ProjectEditor::projectSaveDialog() const
{
    // The folder parts are joined without a separator, so projectsFolder() has to end with one.
    // Saving starts in the place named after the current brand.
    return {m_installation.applicationName + QStringLiteral(" Project (*.tbp)"),
            QStringLiteral("tbp"), m_installation.projectsFolder() + m_project.brand_name};
}

FileDialogSetup ProjectEditor::projectOpenDialog() const
{
    // Opening starts in Projects itself, whatever the current brand is. docsFolder must end with a
    // separator here as well.
    return {m_installation.applicationName + QStringLiteral(" Project (*.tbp)"),
            QStringLiteral("tbp"), m_installation.docsFolder + QStringLiteral("Projects")};
}

FileDialogSetup ProjectEditor::curveDialog() const
{
    return {QStringLiteral("Single curve (*.cuv)"), QStringLiteral("cuv"),
            m_installation.docsFolder + QStringLiteral("Curves")};
}

// ---------------------------------------------------------------- project file

bool ProjectEditor::SaveProject(const QString& path)
{
    if (path.isEmpty())
        return false;
    // The file is written before any state changes. After a failed save the file name, the caption
    // and the clean mark of the undo history stay as they were, so the project still counts as
    // unsaved.
    if (!SaveFileAtomically(path, ToCrLf(ProjectFileText(m_project, m_noneWord)), m_sink))
        return false;
    m_project.project_file_name = QFileInfo(path).fileName();
    m_caption = m_installation.caption(m_project.project_file_name);
    m_undo.setClean();
    refresh();
    return true;
}

// Runs openProjectFile outside the undo recording, since reading a file calls many setters that
// would otherwise be steps of their own. The result is carried out of the lambda by reference.
ProjectEditor::OpenResult ProjectEditor::OpenProject(const QString& path)
{
    OpenResult result = OpenResult::NotOpened;
    unrecorded([&] { result = openProjectFile(path); });
    // An opened project starts its own history; a failed open leaves the old one.
    if (result == OpenResult::Opened && !m_inStep)
        m_undo.clear();
    return result;
}

// Reads in two phases. Settings go into m_project as their lines come, while curve points are
// gathered in pending and checked against their counts after the last line. Incomplete curves give
// a warning but still count as Opened; NotOpened means that the path was empty or the file could
// not be read.
ProjectEditor::OpenResult ProjectEditor::openProjectFile(const QString& path)
{
    // Kept because the loop overwrites motornr before it is known whether that engine is
    // supported.
    const int previousMotor = m_project.motornr;
    QByteArray text;
    if (path.isEmpty()) {
        showOpenedCurves();
        return OpenResult::NotOpened;
    }
    if (!ReadTextFile(path, text)) {
        m_sink.showMessage(
            {QStringLiteral("%1 could not be opened.").arg(Native(path)), MessageIcon::Error});
        showOpenedCurves();
        return OpenResult::NotOpened;
    }

    Project& p = m_project;
    // Start values for what the file may leave out: a project without gearing or gear_time lines
    // must not inherit them from the project open before.
    p.gearing = 0;
    p.gear_time = 0;
    p.project_file_name = QFileInfo(path).fileName();
    m_caption = m_installation.caption(p.project_file_name);
    // A curve without a usable block in the file keeps these straight points.
    for (IgnitionCurve& curve : p.curves)
        curve.points = IgnitionCurve::StraightPoints();
    setChecked(Cmd::kDorodOra, false);
    for (int command : {Cmd::kCurveCount1, Cmd::kCurveCount2, Cmd::kCurveCount6})
        setChecked(command, false);

    std::array<PendingCurve, kCurveCount> pending;
    // Points and count lines ahead of the first "active = curve" line belong to the first curve.
    // Later the value is empty while an unknown curve number is active, and that block is then
    // skipped.
    std::optional<int> current = 0;
    int rememberedGearTime = 0;
    QStringList problems;
    // The order of lines matters: valve_control clears the thresholds and so must come before
    // them, and gear_time must come before spark, which puts it into the project. ProjectFileText
    // writes them in that order.
    for (const FileLine& line : ParseProjectFile(text, m_noneWord)) {
        switch (line.key) {
        case FileLine::Key::ValveControl:
            applyValveControl(line.value);
            break;
        case FileLine::Key::CurveCount:
            p.curve_count = line.value;
            // Only 1, 2 and 6 go through SetCurveCount; another number, such as 3, is just stored
            // in curve_count.
            if (line.value == 1 || line.value == 2 || line.value == 6)
                SetCurveCount(line.value);
            break;
        case FileLine::Key::MotorNr:
            p.motornr = line.value;
            SelectEngineByMotorNr(line.value);
            // SelectEngineByMotorNr reports an unknown number through engine_name. The engine used
            // before is selected again and reading stops here, so no pending curve is applied.
            if (p.engine_name == kNoEngine) {
                SelectEngineByMotorNr(previousMotor);
                m_sink.showMessage({QStringLiteral("The brand associated with this project-file "
                                                   "isn't supported by this program."),
                                    MessageIcon::None});
                SelectActiveCurve(0);
                refresh();
                repaint();
                return OpenResult::Unsupported;
            }
            break;
        // Indexes 0 to 3 go to v and 4 to 7 to w; index 5, for example, is w[1].
        case FileLine::Key::Threshold:
            (line.index < 4 ? p.v : p.w)[std::size_t(line.index % 4)] = line.value;
            break;
        case FileLine::Key::ActiveCurve:
            // The file counts curves from 1, the array from 0: "curve2" gives index 1.
            current = line.value >= 1 && line.value <= kCurveCount
                          ? std::optional<int>(line.value - 1)
                          : std::nullopt;
            if (!current)
                problems << QStringLiteral("there is no curve %1").arg(line.value);
            break;
        case FileLine::Key::CurveHeader:
            if (current) {
                PendingCurve& block = pending[std::size_t(*current)];
                block.count = line.value;
                // A second count line for the same curve starts its block afresh, so the last
                // block wins and the points of two blocks are never mixed. The limiter label does
                // not wait for the end of the file as the points do.
                block.points.clear();
                p.curves[std::size_t(*current)].limiter = line.label;
                refresh();
            }
            break;
        case FileLine::Key::Gearing:
            // A mode other than 1 or 2 is taken as 0.
            SetShiftDelayMode(line.value == 1 || line.value == 2 ? line.value : 0);
            break;
        case FileLine::Key::GearTime:
            rememberedGearTime = line.value;
            break;
        case FileLine::Key::Spark:
            SetShiftDelaySpark(line.value != 0);
            // Assigned after the call above, so that the time from the file is the value that
            // stays.
            p.gear_time = rememberedGearTime;
            break;
        case FileLine::Key::Point:
            if (current)
                takePoint(pending[std::size_t(*current)].points, *current, line.point, problems);
            break;
        case FileLine::Key::CommPort:
            break;
        }
    }

    // Runs for all curves, also those beyond curve_count, so that a faulty block is reported even
    // if its curve is not shown.
    for (int k = 0; k < kCurveCount; ++k)
        takePendingCurve(k, pending[std::size_t(k)].count, pending[std::size_t(k)].points,
                         problems);
    p.table_base_rpm = kTableBaseRpm;
    p.max_rpm = kMaxRpm;
    showOpenedCurves();
    if (!problems.isEmpty()) {
        m_sink.showMessage({QStringLiteral("%1 was not read completely: %2.")
                                .arg(Native(path), JoinProblems(problems)),
                            MessageIcon::Warning});
    }
    return OpenResult::Opened;
}

// Decides which points curve k gets. Without a count line the curve is left alone, and points
// found there are only reported. A count that matches and is at least 2 takes the block as read;
// everything else is reported and then used as far as possible.
void ProjectEditor::takePendingCurve(int k, std::optional<int> count,
                                     const std::vector<CurvePoint>& points, QStringList& problems)
{
    if (!count) {
        if (!points.empty())
            problems << QStringLiteral("curve %1 has points without a count line").arg(k + 1);
        return;
    }
    const auto read = qsizetype(points.size());
    IgnitionCurve& curve = m_project.curves[std::size_t(k)];
    if (*count == read && read >= 2) {
        curve.points = points;
        return;
    }
    problems
        << QStringLiteral("curve %1 says %2 points and has %3").arg(k + 1).arg(*count).arg(read);
    // Never more points than the count says, never points that were not read.
    const qsizetype taken = qMin<qsizetype>(qMax(*count, 0), read);
    // With 7 points read, a count of 10 takes all 7 and a count of 4 takes the first 4. A count of
    // 1 cannot make a curve, so all 7 are taken. With fewer than two points read the curve stays
    // as it was.
    if (taken >= 2)
        curve.points.assign(points.begin(), points.begin() + taken);
    else if (read >= 2)
        curve.points = points;
}

// Stores a point up to kMaxCurvePoints and drops the rest, which bounds the memory a long file can
// use.
void ProjectEditor::takePoint(std::vector<CurvePoint>& points, int curve, CurvePoint point,
                              QStringList& problems)
{
    if (points.size() < std::size_t(kMaxCurvePoints)) {
        points.push_back(point);
        return;
    }
    const QString problem = QStringLiteral("curve %1 has more than 500 points").arg(curve + 1);
    // Runs for each surplus point, so the text is added only once per curve; the curve number in
    // it keeps the curves apart.
    if (!problems.contains(problem))
        problems << problem;
}

// Bit 0 stands for jet 1 and bit 1 for jet 2, so 3 turns both on. Any value but 0 makes power jets
// available. Both sets of thresholds are cleared, which is why this has to run before the
// threshold lines are stored.
void ProjectEditor::applyValveControl(int flags)
{
    Project& p = m_project;
    p.valve_control = flags;
    p.power_jet_available = flags != 0;
    p.jet1_on = flags & 1;
    p.jet2_on = (flags >> 1) & 1;
    applyPowerJetMarks();
    p.v = {};
    p.w = {};
}

// Brings the editor to its state after opening: first curve active, and the first curve_count
// curves visible. The paths that could not read a file end here too.
void ProjectEditor::showOpenedCurves()
{
    emit editingStateReset();
    m_project.active_curve = 0;
    for (int k = 0; k < kCurveCount; ++k)
        m_project.curves[std::size_t(k)].visible = k < m_project.curve_count;
    SelectActiveCurve(0);
    refresh();
    repaint();
}

// ---------------------------------------------------------------- curve file

bool ProjectEditor::SaveCurve(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Only the active curve is written, without an "active" line, which is the form ParseCurveFile
    // expects.
    const IgnitionCurve& curve = m_project.curves[std::size_t(m_project.active_curve)];
    return SaveFileAtomically(path, ToCrLf(CurveBlock(curve, m_noneWord)), m_sink);
}

// Unlike opening a project, this is one recorded step, so it can be undone.
bool ProjectEditor::OpenCurve(const QString& path)
{
    bool opened = false;
    record(tr("Open curve"), [&] { opened = openCurveFile(path); });
    return opened;
}

bool ProjectEditor::openCurveFile(const QString& path)
{
    QByteArray text;
    if (path.isEmpty())
        return false;
    if (!ReadTextFile(path, text)) {
        m_sink.showMessage(
            {QStringLiteral("%1 could not be opened.").arg(Native(path)), MessageIcon::Error});
        return false;
    }
    const CurveFileContent content = ParseCurveFile(text, m_noneWord);
    IgnitionCurve& curve = m_project.curves[std::size_t(m_project.active_curve)];
    // The limiter is taken even if the points are refused below, so a return of false does not
    // mean that the curve is unchanged.
    if (content.label) {
        curve.limiter = *content.label;
        refresh();
    }
    if (!content.points) {
        // Too many points is tested first, because the count usually differs then as well. The
        // last text also covers equal numbers that are too small, such as a count of 1 with one
        // point.
        const QString why = content.tooManyPoints ? QStringLiteral("it holds more than 500 points")
                            : content.headerCount < 0
                                ? QStringLiteral("it has no count line")
                                : QStringLiteral("it says %1 points and holds %2")
                                      .arg(content.headerCount)
                                      .arg(content.pointLines);
        m_sink.showMessage(
            {QStringLiteral("The points of %1 were not taken: %2.").arg(Native(path), why),
             MessageIcon::Warning});
        return false;
    }
    curve.points = *content.points;
    // Shown after each file whose points were taken; the points themselves are not compared with
    // the line here.
    m_sink.showMessage(
        {QStringLiteral("Important!\n\nPoints that lay above the red dashed line will "
                        "cause an incorrect operation of the CDI-unit. Fix these "
                        "points manually."),
         MessageIcon::None});
    refresh();
    repaint();
    return true;
}

// ---------------------------------------------------------------- standard options

bool ProjectEditor::ReadStandardOptions()
{
    QByteArray text;
    // An unreadable file gives false without a message, and the current settings stay.
    if (!ReadTextFile(m_installation.standardOptionsFile(), text))
        return false;
    for (const FileLine& line : ParseStandardOptions(text)) {
        switch (line.key) {
        case FileLine::Key::ValveControl:
            applyValveControl(line.value);
            break;
        case FileLine::Key::CurveCount:
            // The standard count and motor number are remembered apart from the project. Opening
            // another project changes the project's values but not these, and these are what
            // standardOptionsText writes.
            m_project.curve_count = m_standardCurveCount = line.value;
            if (line.value == 1 || line.value == 2 || line.value == 6)
                SetCurveCount(line.value);
            break;
        case FileLine::Key::MotorNr:
            m_project.motornr = m_standardMotorNr = line.value;
            SelectEngineByMotorNr(line.value);
            break;
        case FileLine::Key::CommPort:
            SelectPort(line.value);
            break;
        case FileLine::Key::Gearing:
            SetShiftDelayMode(line.value == 1 || line.value == 2 ? line.value : 0);
            break;
        case FileLine::Key::Spark:
            SetShiftDelaySpark(line.value != 0);
            break;
        // Keys without a case here, such as thresholds or points, have no effect in this file.
        default:
            break;
        }
    }
    return true;
}

bool ProjectEditor::writeStandardOptions(bool withLanguage)
{
    // The documents folder is the user's; it may not have been made yet.
    QDir().mkpath(m_installation.docsFolder);
    return SaveFileAtomically(m_installation.standardOptionsFile(),
                              standardOptionsText(withLanguage), m_sink);
}

// Motor number and curve count come from the remembered standards, the other values from the
// current state. Every line after the first brings its own leading line feed, so the optional
// language line can be appended and the text ends without one.
QByteArray ProjectEditor::standardOptionsText(bool withLanguage) const
{
    const Project& p = m_project;
    QByteArray text = "motornr = " + QByteArray::number(m_standardMotorNr) +
                      "\ncurve_count = " + QByteArray::number(m_standardCurveCount) +
                      "\nvalve_control = " + QByteArray::number(p.valve_control) +
                      "\ncomm_port = " + QByteArray::number(m_portChoice) +
                      "\ngearing = " + QByteArray::number(p.gearing) +
                      "\nspark = " + QByteArray::number(p.spark ? 1 : 0);
    if (withLanguage)
        text += "\nlanguage = " + QByteArray::number(m_language);
    return ToCrLf(text);
}

// Makes the current motor number and curve count the standards, after asking. This is where those
// two take over the project's values without a file being read.
bool ProjectEditor::SetAsStandardOptions()
{
    const Message question{texts().standardQuestion + m_installation.applicationName +
                               m_installation.applicationVersion + QStringLiteral("?"),
                           MessageIcon::Warning};
    if (!m_sink.askYesNo(question))
        return false;
    Project& p = m_project;
    m_standardMotorNr = p.motornr;
    m_standardCurveCount = p.curve_count;
    // Must come before the write, because standardOptionsText reads valve_control from the
    // project.
    p.valve_control = valveControlOfJets();
    return writeStandardOptions(false);
}

bool ProjectEditor::WriteOptionsOnExit()
{
    // Without a documents folder and a name there is no place for the file:
    // after a failed installation check nothing is written to the working folder.
    if (m_installation.docsFolder.isEmpty() || m_installation.applicationName.isEmpty())
        return false;
    return writeStandardOptions(true);
}
