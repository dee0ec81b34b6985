/*
 * Runs the commands of the user on one project and tells the window when to show it again. A
 * change of the document is wrapped around a rule function and run by the document model as a
 * named step, while a choice of the view goes through the model's choose. Starting or opening a
 * project hands the model a whole new document. The model's signals come back here to refresh the
 * engine lists, controls and graph. Language, port, captions and lists are kept outside the model,
 * so the methods that change them emit controlsChanged themselves.
 */
#include "ProjectEditor.h"

#include "CurveRules.h"
#include "DocumentStep.h"
#include "FileSaving.h"
#include "FixedTexts.h"
#include "Numbers.h"
#include "PointRules.h"
#include "ProjectFile.h"
#include "ProjectInfo.h"
#include "UnitOptionRules.h"
#include "ViewRules.h"

#include <QDir>
#include <QFileInfo>

// Members are initialised in the order the class declares them. The parameter has been moved from
// by the time the lists are built, so they read m_installation, which has to stay declared before
// m_lists.
ProjectEditor::ProjectEditor(Installation installation, const EngineCatalogue& catalogue,
                             MessageSink& sink, QObject* parent)
    : QObject(parent), m_installation(std::move(installation)), m_catalogue(catalogue),
      m_sink(sink), m_noneWord(SnippetsFor(0).noneWord),
      m_lists(catalogue, m_installation.brandFilter, m_installation.testMode),
      m_caption(Fixed().templateCaption)
{
    Project start;
    for (IgnitionCurve& curve : start.curves)
        curve.reset(m_noneWord);
    // The first document goes in before the signals are connected, so documentChanged does not run
    // for it.
    m_model.startWith(start, ViewOfCurvesInUse(start));
    connect(&m_model, &DocumentModel::documentChanged, this, &ProjectEditor::documentChanged);
    connect(&m_model, &DocumentModel::viewChanged, this, &ProjectEditor::graphChanged);
    connect(&m_model, &DocumentModel::viewChanged, this, &ProjectEditor::controlsChanged);
    connect(&m_model, &DocumentModel::editingReset, this, &ProjectEditor::editingStateReset);
}

ProjectEditor::~ProjectEditor() = default;

EngineSource ProjectEditor::engineSource() const
{
    return {m_catalogue, m_installation.brandFilter, m_installation.correctionsFolder()};
}

// ---------------------------------------------------------------- steps

void ProjectEditor::record(StepName name, const std::function<void(Project&)>& change, int gesture,
                           const QString& argument)
{
    // Some callers capture locals by reference and read a result from them right after this call,
    // so they rely on the change having run before run returns.
    m_model.run({.name = name, .change = change, .argument = argument, .gesture = gesture});
}

void ProjectEditor::recordOnActive(
    StepName name, const std::function<void(std::vector<CurvePoint>&, const EditRoom&)>& edit,
    int gesture, const QString& argument)
{
    // Fixed before the step begins, so the points and the room belong to the same curve. The room
    // is worked out from the project handed to the change, before the edit touches its points.
    const int k = projectView().active_curve;
    record(
        name, [&](Project& p) { edit(p.curves[std::size_t(k)].points, EditRoom(p, k)); }, gesture,
        argument);
}

void ProjectEditor::recordOnRow(StepName name, int k, const std::function<void(Project&)>& change)
{
    m_model.run({.name = name, .change = change, .activates = k});
}

void ProjectEditor::startAfresh(const Project& document)
{
    m_projectPath.clear();
    m_model.startWith(document, ViewOfNewProject(document));
    m_lists.show(project(), true);
    emit controlsChanged();
}

void ProjectEditor::documentChanged(const DocumentChange& change)
{
    // The lists are left alone when the engine stays the same, so a brand the user is browsing is
    // not lost through an edit of a curve or an option.
    if (change.engine)
        m_lists.show(project(), m_pickedInList);
    emit controlsChanged();
    emit graphChanged();
}

// ---------------------------------------------------------------- language

void ProjectEditor::ApplyLanguage(int language)
{
    // The old words and the caption test must be taken before m_language changes, because texts()
    // and untitledCaption() follow it at once.
    const QString oldNoneWord = m_noneWord;
    const QString oldUntitled = texts().untitled;
    const bool untitledCaptionShown = m_caption == untitledCaption();
    m_language = language;
    m_noneWord = texts().noneWord;
    // A limiter that is off is stored as the none word itself. It has to change together with
    // m_noneWord, or later comparisons would take the old word for a limiter value. Other limiter
    // texts stay as they are.
    m_model.amend([&](Project& p) {
        for (IgnitionCurve& curve : p.curves) {
            if (curve.limiter == oldNoneWord)
                curve.limiter = m_noneWord;
        }
    });
    if (m_fileName == oldUntitled)
        m_fileName = texts().untitled;
    // A project never saved is called as the new language calls it.
    if (untitledCaptionShown || m_fileName == texts().untitled)
        m_caption = untitledCaption();
    emit controlsChanged();
}

QString ProjectEditor::untitledCaption() const
{
    return m_installation.caption(texts().untitled + QStringLiteral(".tbp"));
}

QString ProjectEditor::projectName() const
{
    // The name is still empty before a project has been started, opened or saved; that case is
    // shown like an untitled project.
    if (m_fileName.isEmpty() || m_fileName == texts().untitled)
        return texts().untitled + QStringLiteral(".tbp");
    return m_fileName;
}

// ---------------------------------------------------------------- engine lists

void ProjectEditor::FillBrandList()
{
    m_lists.fillBrands();
    emit controlsChanged();
}

void ProjectEditor::SelectBrand(const QString& brand)
{
    // Only the lists change here. The project keeps its engine until one is picked in the engine
    // list, and ShowProjectEngine brings the lists back if the user declines.
    m_lists.offerBrand(brand);
    emit controlsChanged();
}

void ProjectEditor::ShowProjectEngine(const QString& brand)
{
    m_lists.show(project(), false, brand);
    emit controlsChanged();
}

void ProjectEditor::OnEngineListSelection(const QString& engineName)
{
    // The flag stays set until the method returns, so a documentChanged that arrives while the new
    // project is put in place reads it as true.
    const PickedInList picked(*this);
    // The new project begins as a copy of the one shown, so what neither freshProject nor the
    // engine rule touches carries over from it.
    Project p = project();
    freshProject(p);
    p.engine_name = engineName;
    ::SelectEngineByName(p, engineSource(), engineName, m_sink);
    m_caption = untitledCaption();
    startAfresh(p);
}

// ---------------------------------------------------------------- project

void ProjectEditor::freshProject(Project& p)
{
    // Clears the window values of both jets and resets the curves, nothing else. Callers that need
    // other defaults, such as InitialProject, have to set them on their own.
    p.v = {};
    p.w = {};
    for (IgnitionCurve& curve : p.curves)
        curve.reset(m_noneWord);
}

void ProjectEditor::InitialProject()
{
    Project p = project();
    // A new project is untitled whether or not the standard options could
    // be read: keeping the last file's name would let Save overwrite that
    // file with the new project.
    m_fileName = texts().untitled;
    m_caption = untitledCaption();
    // p is a copy of the project shown, so without an options file these fields would keep the
    // values of the last project; the branch gives them fixed defaults instead.
    if (!readStandardOptions(p)) {
        p.power_jet_available = false;
        p.valve_control = 0;
        p.gearing = 0;
        p.curve_count = kBuiltInCurveCount;
        ClearEngine(p);
        p.angle_scale = AngleScale{};
    }
    // Set after the options are read, so these limits and the reset curves hold whether or not
    // there was a file.
    p.max_rpm = kMaxRpm;
    p.table_base_rpm = kTableBaseRpm;
    freshProject(p);
    startAfresh(p);
}

bool ProjectEditor::SelectEngineByName(const QString& name)
{
    // Changes the engine of the current project as one step that can be undone, where
    // OnEngineListSelection starts a new project with a new history. The guard lets
    // documentChanged know that the choice came from the list.
    const PickedInList picked(*this);
    bool matched = false;
    record(&UndoTexts::engine,
           [&](Project& p) { matched = ::SelectEngineByName(p, engineSource(), name, m_sink); });
    return matched;
}

void ProjectEditor::SelectEngineByMotorNr(int motornr)
{
    record(&UndoTexts::engine,
           [&](Project& p) { ::SelectEngineByMotorNr(p, engineSource(), motornr); });
    showChosenEngine();
}

void ProjectEditor::showChosenEngine()
{
    // Also when it is the engine the project had: the lists may be browsing
    // another brand, and an engine chosen by its number is always shown.
    m_lists.show(project(), true);
    emit controlsChanged();
}

ExpertValues ProjectEditor::expertValues() const
{
    return ExpertValuesOf(project());
}

void ProjectEditor::ApplyExpertSettings(const ExpertValues& values, bool accepted)
{
    // Cancel takes nothing back: writing the opening values would still give
    // a project without an engine values of its own, a step and a changed mark.
    if (!accepted)
        return;
    record(&UndoTexts::expertSettings, [&](Project& p) { ApplyExpertValues(p, values); });
}

void ProjectEditor::ApplyUnitData(const std::optional<EditCommand>& command)
{
    if (!command)
        return;
    // The command arrives complete with its own name and flags, so it goes to the model directly
    // and not through record.
    m_model.run(*command);
    showChosenEngine();
}

void ProjectEditor::ApplySentShiftDelayTime(int ms)
{
    // Recorded as a step of its own, so the user can see by its name that the time was lowered,
    // and can take it back.
    record(&UndoTexts::shiftDelayLowered, [&](Project& p) { p.gear_time = ms; });
}

// ---------------------------------------------------------------- what the window shows

QString ProjectEditor::projectInfoText() const
{
    return ProjectInfoText(project(), texts());
}

QList<QStringList> ProjectEditor::projectInfoRows() const
{
    return ProjectInfoRows(project(), texts());
}

QString ProjectEditor::projectInfoCaption() const
{
    if (m_installation.testMode)
        return Fixed().projectInfoTestCaption.arg(project().motornr);
    return texts().projectInfoGroup;
}

QString ProjectEditor::shiftDelayText() const
{
    return ShiftDelayText(project(), texts());
}

void ProjectEditor::SelectPort(int port, const QString& device)
{
    m_portChoice = port;
    // A path is kept only for the device choice. Port 2 given with a path stores an empty device,
    // so no stale path reaches the options file through writeStandardOptions.
    m_portDevice = port == kPortDevice ? device : QString();
    emit controlsChanged();
}

// ---------------------------------------------------------------- curve rows and points

void ProjectEditor::SelectActiveCurve(int k)
{
    // A choice of the view, not a change of the document: the rule gets the project read-only, and
    // no step name is given.
    m_model.choose([k](ProjectView& view, const Project& p) { ::SelectActiveCurve(view, p, k); });
}

void ProjectEditor::ToggleCurveVisible(int k)
{
    m_model.choose([k](ProjectView& view, const Project& p) { ::ToggleCurveVisible(view, p, k); });
}

void ProjectEditor::CopyActiveCurveTo(int k)
{
    // Read before the step, because the step itself makes row k the active curve.
    const int from = projectView().active_curve;
    recordOnRow(&UndoTexts::copyCurve, k, [&](Project& p) { ::CopyCurve(p, from, k); });
}

void ProjectEditor::ResetCurve(int k)
{
    recordOnRow(&UndoTexts::resetCurve, k, [&](Project& p) { ::ResetCurve(p, k, m_noneWord); });
}

void ProjectEditor::StepLimiter(int k, int delta)
{
    // The limiter is text and may hold the none word, so the rule needs that word in the current
    // language.
    recordOnRow(&UndoTexts::revLimiter, k,
                [&](Project& p) { ::StepLimiter(p, k, delta, m_noneWord); });
}

void ProjectEditor::AdjustActiveCurve(int sign, double amount)
{
    recordOnActive(&UndoTexts::adjustCurve, [&](std::vector<CurvePoint>& points, const EditRoom&) {
        // The sign gives the direction: sign -1 with an amount of 0.25 adds -0.25 degrees to the
        // points.
        AdjustPoints(points, sign * amount);
    });
}

void ProjectEditor::NudgePoint(int index, float rpmStep, float advanceStep, int gesture)
{
    recordOnActive(
        &UndoTexts::movePoint,
        [&](std::vector<CurvePoint>& points, const EditRoom& room) {
            ::NudgePoint(points, index, rpmStep, advanceStep, room);
        },
        gesture);
}

int ProjectEditor::InsertHalfway(int index)
{
    // The rule finds the index while the step runs and passes it out through this local; -1 stands
    // if the change is not run.
    int inserted = -1;
    recordOnActive(&UndoTexts::insertPoint,
                   [&](std::vector<CurvePoint>& points, const EditRoom& room) {
                       inserted = ::InsertHalfway(points, index, room);
                   });
    return inserted;
}

void ProjectEditor::DeletePoints(const std::vector<int>& indices)
{
    recordOnActive(&UndoTexts::deletePoint, [&](std::vector<CurvePoint>& points, const EditRoom&) {
        ::DeletePoints(points, indices);
    });
}

PointProblem ProjectEditor::SetPoint(int index, CurvePoint point)
{
    PointProblem problem = PointProblem::None;
    recordOnActive(&UndoTexts::editPoint,
                   [&](std::vector<CurvePoint>& points, const EditRoom& room) {
                       problem = ::SetPoint(points, index, point, room);
                   });
    return problem;
}

void ProjectEditor::AddDegrees(PointRange range, double degrees)
{
    // The amount goes along as the step's argument, as text with two decimals. The gesture of 0 is
    // the default, written out only to reach that parameter.
    recordOnActive(
        &UndoTexts::addDegrees,
        [&](std::vector<CurvePoint>& points, const EditRoom& room) {
            ::AddDegrees(points, range, degrees, room);
        },
        0, FormatFixed(degrees, 2));
}

void ProjectEditor::ScaleAdvance(PointRange range, double percent)
{
    recordOnActive(
        &UndoTexts::scaleAdvance,
        [&](std::vector<CurvePoint>& points, const EditRoom& room) {
            ::ScaleAdvance(points, range, percent, room);
        },
        0, FormatGeneral(percent));
}

void ProjectEditor::StraightenRange(PointRange range)
{
    recordOnActive(&UndoTexts::straightLine,
                   [&](std::vector<CurvePoint>& points, const EditRoom& room) {
                       ::StraightenRange(points, range, room);
                   });
}

void ProjectEditor::SmoothRange(PointRange range)
{
    recordOnActive(&UndoTexts::smooth, [&](std::vector<CurvePoint>& points, const EditRoom& room) {
        ::SmoothRange(points, range, room);
    });
}

void ProjectEditor::ReplaceActivePoints(StepName name, const std::vector<CurvePoint>& points)
{
    const int k = projectView().active_curve;
    // Built by hand because recordOnActive has no way to set newPoints. The whole list is
    // replaced, so indices chosen before no longer mean the same points.
    m_model.run({.name = name,
                 .change = [&](Project& p) { p.curves[std::size_t(k)].points = points; },
                 .newPoints = true});
}

void ProjectEditor::InsertPoint(int index, CurvePoint point, int gesture)
{
    // The room is not used for the mouse edits: the point is applied as given, whereas the keys
    // and the points table pass the room on to their rules.
    recordOnActive(
        &UndoTexts::insertPoint,
        [&](std::vector<CurvePoint>& points, const EditRoom&) {
            ::InsertPoint(points, index, point);
        },
        gesture);
}

void ProjectEditor::MovePoint(int index, float advance, int gesture)
{
    recordOnActive(
        &UndoTexts::movePoint,
        [&](std::vector<CurvePoint>& points, const EditRoom&) {
            ::MovePoint(points, index, advance);
        },
        gesture);
}

void ProjectEditor::DeletePoint(int index)
{
    recordOnActive(&UndoTexts::deletePoint, [&](std::vector<CurvePoint>& points, const EditRoom&) {
        ::DeletePoint(points, index);
    });
}

// ---------------------------------------------------------------- unit options

void ProjectEditor::SetCurveCount(int n)
{
    // Not sent through record, which cannot ask for the curves in use to be shown. That flag keeps
    // the visible rows in line with the new count.
    m_model.run({.name = &UndoTexts::curveCount,
                 .change = [n](Project& p) { ::SetCurveCount(p, n); },
                 .showsCurvesInUse = true});
}

void ProjectEditor::TogglePowerJet()
{
    // The leading :: reaches the rule function. Without it the name would find this member, which
    // takes no project, and the call would not compile.
    record(&UndoTexts::dorodOra, [](Project& p) { ::TogglePowerJet(p); });
}

void ProjectEditor::ToggleJet1()
{
    record(&UndoTexts::dorodOra, [](Project& p) { ToggleJet(p, 1); });
}

void ProjectEditor::ToggleJet2()
{
    record(&UndoTexts::dorodOra, [](Project& p) { ToggleJet(p, 2); });
}

void ProjectEditor::SetShiftDelayMode(int mode)
{
    record(&UndoTexts::shiftDelay, [&](Project& p) { ::SetShiftDelayMode(p, mode); });
}

void ProjectEditor::SetShiftDelaySpark(bool retarded)
{
    record(&UndoTexts::spark, [&](Project& p) { ::SetShiftDelaySpark(p, retarded); });
}

void ProjectEditor::StepJetValue(int jet, int which, int delta)
{
    record(&UndoTexts::dorodOra, [&](Project& p) { ::StepJetValue(p, jet, which, delta); });
}

void ProjectEditor::ResetJet(int jet)
{
    record(&UndoTexts::resetDorodOra, [&](Project& p) { ::ResetJet(p, jet); });
}

void ProjectEditor::ResetJetWindowB(int jet)
{
    record(&UndoTexts::resetDorodOra, [&](Project& p) { ::ResetJetWindowB(p, jet); });
}

void ProjectEditor::StepGearTime(int delta)
{
    record(&UndoTexts::shiftDelay, [&](Project& p) { ::StepGearTime(p, delta); });
}

// ---------------------------------------------------------------- files

const TextSnippets& ProjectEditor::fileMessageTexts() const
{
    // Looked up at each call, so a change of language also reaches the file messages once they
    // follow it; until then text set 0 is used.
    return SnippetsFor(m_fileFailuresInLanguage ? m_language : 0);
}

const FileTexts& ProjectEditor::fileTexts() const
{
    return fileMessageTexts().files;
}

ProjectFileReader ProjectEditor::reader(Project& p)
{
    // The reader fills the project it is given, so the caller decides what a failed reading can
    // touch: a working copy, a separate project, or the one inside a step.
    return ProjectFileReader(p, engineSource(), m_noneWord, fileMessageTexts().reading, m_sink);
}

bool ProjectEditor::SaveProject(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!SaveFileAtomically(path, ToCrLf(ProjectFileText(project(), m_noneWord)), m_sink,
                            fileTexts()))
        return false;
    m_fileName = QFileInfo(path).fileName();
    m_projectPath = QFileInfo(path).absoluteFilePath();
    m_caption = m_installation.caption(m_fileName);
    // Marks this place in the undo stack as the saved state. It comes after the write, so a failed
    // save leaves the project marked as changed, and undoing back to this place makes it count as
    // saved again.
    m_model.undoStack().setClean();
    emit controlsChanged();
    return true;
}

std::optional<Project> ProjectEditor::ReadOtherProject(const QString& path)
{
    Project other;
    // Reset first, so curves that the file does not contain are flat and not left undefined for a
    // comparison.
    freshProject(other);
    if (reader(other).readProject(path) != OpenResult::Opened)
        return std::nullopt;
    return other;
}

ProjectEditor::OpenResult ProjectEditor::OpenProject(const QString& path)
{
    // Read into a copy, so a file that fails halfway leaves the document untouched. What happens
    // to the copy depends on the result below.
    Project p = project();
    const OpenResult result = reader(p).readProject(path);
    if (result != OpenResult::NotOpened) {
        m_fileName = QFileInfo(path).fileName();
        m_caption = m_installation.caption(m_fileName);
    }
    // An opened project starts its own history. A file of an engine not
    // supported here keeps what was read before its engine line, as no step;
    // a failed open leaves the project and its history.
    if (result == OpenResult::Opened) {
        m_model.startWith(p, ViewOfCurvesInUse(p));
        m_projectPath = QFileInfo(path).absoluteFilePath();
    } else if (result == OpenResult::Unsupported) {
        m_model.amend([&p](Project& shown) { shown = p; });
    } else {
        // The document stays, but the view goes back to showing the curves in use even when the
        // open failed.
        m_model.choose(
            [](ProjectView& view, const Project& shown) { view = ViewOfCurvesInUse(shown); });
    }
    if (result != OpenResult::NotOpened)
        showChosenEngine();
    return result;
}

bool ProjectEditor::SaveCurve(const QString& path)
{
    if (path.isEmpty())
        return false;
    const IgnitionCurve& curve = project().curves.at(std::size_t(projectView().active_curve));
    // Saving one curve leaves the project's file name, path and changed mark alone, since the
    // project itself has not been saved.
    return SaveFileAtomically(path, ToCrLf(CurveBlock(curve, m_noneWord)), m_sink, fileTexts());
}

bool ProjectEditor::OpenCurve(const QString& path)
{
    bool opened = false;
    // The curve to fill is fixed before the step; the file is read while the step runs, and the
    // outcome comes back through opened.
    const int k = projectView().active_curve;
    m_model.run({.name = &UndoTexts::openCurve,
                 .change = [&](Project& p) { opened = reader(p).readCurve(path, k); },
                 .newPoints = true});
    return opened;
}

// ---------------------------------------------------------------- standard options

bool ProjectEditor::readStandardOptions(Project& p)
{
    const QString path = m_installation.standardOptionsFile();
    const ReadTexts& texts = fileMessageTexts().reading;
    const std::optional<StandardOptions> options =
        ReadStandardOptions(path, p, engineSource(), texts, m_sink);
    if (!options)
        return false;
    // Kept whole, so that writeStandardOptions can later write back the values that nothing here
    // has changed.
    m_standard = *options;
    // Without a usable port in the options the present choice stays.
    if (const auto pick = PortOfOptions(*options, m_portChoice, path, texts, m_sink))
        SelectPort(pick->port, pick->device);
    return true;
}

bool ProjectEditor::writeStandardOptions(std::optional<int> language)
{
    // Starts from the options kept in memory and replaces only the port and device. The remaining
    // values the file needs are taken from the project passed along.
    StandardOptions options = m_standard;
    options.port = m_portChoice;
    options.device = m_portDevice;
    return WriteStandardOptions(m_installation, options, project(), language, m_sink, fileTexts());
}

bool ProjectEditor::SetAsStandardOptions()
{
    const Message question{texts().standardQuestion + m_installation.applicationName +
                               m_installation.applicationVersion + QStringLiteral("?"),
                           MessageIcon::Warning};
    if (!m_sink.askYesNo(question))
        return false;
    // Here the project's engine and curve count become the standard ones. WriteOptionsOnExit
    // leaves both fields as they are, so merely closing the window does not make the current
    // engine the default.
    m_standard.motorNr = project().motornr;
    m_standard.curveCount = project().curve_count;
    // The project takes the flags of the jets in use too: a change of the
    // document, so one step like any other.
    record(&UndoTexts::dorodOra, [](Project& p) { p.valve_control = ValveControlOfJets(p); });
    // Written after the step, because the writer is given project() and has to find the new flags
    // in it. No language is passed here; only the exit path gives one.
    return writeStandardOptions(std::nullopt);
}

bool ProjectEditor::WriteOptionsOnExit()
{
    // Without a documents folder and a name there is no place for the file:
    // after a failed installation check nothing is written to the working folder.
    if (m_installation.docsFolder.isEmpty() || m_installation.applicationName.isEmpty())
        return false;
    return writeStandardOptions(m_language);
}
