#include "ProjectEditor.h"

#include "CurveRules.h"
#include "DocumentStep.h"
#include "DocumentView.h"
#include "FileSaving.h"
#include "FixedTexts.h"
#include "Numbers.h"
#include "PointRules.h"
#include "ProjectFile.h"
#include "ProjectInfo.h"
#include "UnitOptionRules.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The engine a project names: what the lists follow. A command compares it
// before and after, never the whole project (a copy per mouse move).
std::pair<QString, int> EngineOf(const Project& p)
{
    return {p.engine_name, p.motornr};
}

std::vector<CurvePoint>& ActivePoints(Project& p)
{
    return p.curves[std::size_t(p.active_curve)].points;
}

} // namespace

ProjectEditor::ProjectEditor(Installation installation, const EngineCatalogue& catalogue,
                             MessageSink& sink, QObject* parent)
    : QObject(parent), m_installation(std::move(installation)), m_catalogue(catalogue),
      m_sink(sink), m_noneWord(SnippetsFor(0).noneWord),
      m_lists(catalogue, m_installation.brandFilter, m_installation.testMode),
      m_caption(Fixed().templateCaption)
{
    for (IgnitionCurve& curve : m_project.curves)
        curve.reset(m_noneWord);
}

ProjectEditor::~ProjectEditor()
{
    // The steps refer to the editor: they go first.
    m_undo.clear();
}

EngineSource ProjectEditor::engineSource() const
{
    return {m_catalogue, m_installation.brandFilter, m_installation.correctionsFolder()};
}

// ---------------------------------------------------------------- steps

void ProjectEditor::record(StepName name, const std::function<void(Project&)>& change, int gesture,
                           const QString& argument)
{
    if (m_inStep) {
        change(m_project);
        return;
    }
    DocumentStep::Door door{[this]() -> const Project& { return m_project; },
                            [this](const DocumentStep::Change& run) { unrecorded(run); },
                            [this](const Project& document) { restoreDocument(document); }};
    m_undo.push(new DocumentStep(texts().steps, name, std::move(door), change, gesture, argument));
}

void ProjectEditor::unrecorded(const std::function<void(Project&)>& change)
{
    const auto engineBefore = EngineOf(m_project);
    const bool outer = m_inStep;
    m_inStep = true;
    change(m_project);
    DropNegativeZeros(m_project);
    m_inStep = outer;
    changed(engineBefore);
}

void ProjectEditor::startAfresh(const std::function<void(Project&)>& change)
{
    const bool outer = m_inStep;
    unrecorded(change);
    m_projectPath.clear();
    m_lists.show(m_project, true);
    emit editingStateReset(true);
    if (!outer)
        m_undo.clear();
}

void ProjectEditor::changed(const std::pair<QString, int>& engineBefore)
{
    if (engineBefore != EngineOf(m_project))
        m_lists.show(m_project, m_pickedInList);
    emit controlsChanged();
    emit graphChanged();
}

void ProjectEditor::restoreDocument(const Project& document)
{
    const auto engineBefore = EngineOf(m_project);
    m_project = WithViewOf(document, m_project);
    emit editingStateReset(false);
    changed(engineBefore);
}

// ---------------------------------------------------------------- language

void ProjectEditor::ApplyLanguage(int language)
{
    unrecorded([&](Project& p) {
        const QString oldNoneWord = m_noneWord;
        const QString oldUntitled = texts().untitled;
        const bool untitledCaptionShown = m_caption == untitledCaption();
        m_language = language;
        m_noneWord = texts().noneWord;
        for (IgnitionCurve& curve : p.curves) {
            if (curve.limiter == oldNoneWord)
                curve.limiter = m_noneWord;
        }
        if (p.project_file_name == oldUntitled)
            p.project_file_name = texts().untitled;
        // A project never saved is called as the new language calls it.
        if (untitledCaptionShown || p.project_file_name == texts().untitled)
            m_caption = untitledCaption();
    });
    // The steps already taken are named in the new language too. Every
    // command of the stack is a step of this editor's.
    for (int i = 0; i < m_undo.count(); ++i)
        static_cast<DocumentStep*>(const_cast<QUndoCommand*>(m_undo.command(i)))
            ->rename(texts().steps);
}

QString ProjectEditor::untitledCaption() const
{
    return m_installation.caption(texts().untitled + QStringLiteral(".tbp"));
}

QString ProjectEditor::projectName() const
{
    const QString& name = m_project.project_file_name;
    if (name.isEmpty() || name == texts().untitled)
        return texts().untitled + QStringLiteral(".tbp");
    return name;
}

// ---------------------------------------------------------------- engine lists

void ProjectEditor::FillBrandList()
{
    m_lists.fillBrands();
    emit controlsChanged();
}

void ProjectEditor::SelectBrand(const QString& brand)
{
    unrecorded([&](Project& p) {
        p.brand_name = brand;
        m_lists.offerBrand(brand);
    });
}

void ProjectEditor::ShowProjectEngine(const QString& brand)
{
    unrecorded([&](Project& p) {
        p.brand_name = brand;
        m_lists.show(p, false);
    });
}

void ProjectEditor::OnEngineListSelection(const QString& engineName)
{
    const PickedInList picked(*this);
    startAfresh([&](Project& p) {
        m_caption = untitledCaption();
        freshProject(p);
        p.engine_name = engineName;
        ::SelectEngineByName(p, engineSource(), engineName, m_sink);
    });
}

// ---------------------------------------------------------------- project

void ProjectEditor::freshProject(Project& p)
{
    p.v = {};
    p.w = {};
    for (IgnitionCurve& curve : p.curves) {
        curve.reset(m_noneWord);
        curve.visible = false;
    }
    p.active_curve = 0;
    ::SelectActiveCurve(p, 0);
}

void ProjectEditor::InitialProject()
{
    startAfresh([&](Project& p) {
        // A new project is untitled whether or not the standard options
        // could be read: keeping the last file's name would let Save
        // overwrite that file with the new project.
        p.project_file_name = texts().untitled;
        m_caption = untitledCaption();
        if (!readStandardOptions(p)) {
            p.power_jet_available = false;
            p.valve_control = 0;
            p.gearing = 0;
            p.curve_count = kBuiltInCurveCount;
            ClearEngine(p);
            p.angle_scale = AngleScale{};
        }
        p.max_rpm = kMaxRpm;
        p.table_base_rpm = kTableBaseRpm;
        freshProject(p);
    });
}

bool ProjectEditor::SelectEngineByName(const QString& name)
{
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
    m_lists.show(m_project, true);
    emit controlsChanged();
}

ExpertValues ProjectEditor::expertValues() const
{
    return ExpertValuesOf(m_project);
}

void ProjectEditor::ApplyExpertSettings(const ExpertValues& values, bool accepted)
{
    // Cancel takes nothing back: writing the opening values would still give
    // a project without an engine values of its own, a step and a changed mark.
    if (!accepted)
        return;
    record(&UndoTexts::expertSettings, [&](Project& p) { ApplyExpertValues(p, values); });
}

void ProjectEditor::ApplyUnitData(StepName name, const std::function<void(Project&)>& change)
{
    record(name, change);
    showChosenEngine();
}

void ProjectEditor::ApplySentShiftDelayTime(int ms)
{
    record(&UndoTexts::shiftDelayLowered, [&](Project& p) { p.gear_time = ms; });
}

// ---------------------------------------------------------------- what the window shows

QString ProjectEditor::projectInfoText() const
{
    return ProjectInfoText(m_project, texts());
}

QList<QStringList> ProjectEditor::projectInfoRows() const
{
    return ProjectInfoRows(m_project, texts());
}

QString ProjectEditor::projectInfoCaption() const
{
    if (m_installation.testMode)
        return Fixed().projectInfoTestCaption.arg(m_project.motornr);
    return texts().projectInfoGroup;
}

QString ProjectEditor::shiftDelayText() const
{
    return ShiftDelayText(m_project, texts());
}

void ProjectEditor::SelectPort(int port, const QString& device)
{
    m_portChoice = port;
    m_portDevice = port == kPortDevice ? device : QString();
    emit controlsChanged();
}

// ---------------------------------------------------------------- curve rows and points

void ProjectEditor::SelectActiveCurve(int k)
{
    unrecorded([&](Project& p) { ::SelectActiveCurve(p, k); });
}

void ProjectEditor::ToggleCurveVisible(int k)
{
    unrecorded([&](Project& p) { ::ToggleCurveVisible(p, k); });
}

void ProjectEditor::CopyActiveCurveTo(int k)
{
    record(&UndoTexts::copyCurve, [&](Project& p) { ::CopyActiveCurveTo(p, k); });
}

void ProjectEditor::ResetCurve(int k)
{
    record(&UndoTexts::resetCurve, [&](Project& p) { ::ResetCurve(p, k, m_noneWord); });
}

void ProjectEditor::StepLimiter(int k, int delta)
{
    record(&UndoTexts::revLimiter, [&](Project& p) { ::StepLimiter(p, k, delta, m_noneWord); });
}

void ProjectEditor::AdjustActiveCurve(int sign, double amount)
{
    record(&UndoTexts::adjustCurve,
           [&](Project& p) { AdjustPoints(ActivePoints(p), sign * amount); });
}

void ProjectEditor::NudgePoint(int index, float rpmStep, float advanceStep, int gesture)
{
    record(
        &UndoTexts::movePoint,
        [&](Project& p) {
            ::NudgePoint(ActivePoints(p), index, rpmStep, advanceStep, EditRoom(p));
        },
        gesture);
}

int ProjectEditor::InsertHalfway(int index)
{
    int inserted = -1;
    record(&UndoTexts::insertPoint,
           [&](Project& p) { inserted = ::InsertHalfway(ActivePoints(p), index, EditRoom(p)); });
    return inserted;
}

void ProjectEditor::DeletePoints(const std::vector<int>& indices)
{
    record(&UndoTexts::deletePoint, [&](Project& p) { ::DeletePoints(ActivePoints(p), indices); });
}

PointProblem ProjectEditor::SetPoint(int index, CurvePoint point)
{
    PointProblem problem = PointProblem::None;
    record(&UndoTexts::editPoint,
           [&](Project& p) { problem = ::SetPoint(ActivePoints(p), index, point, EditRoom(p)); });
    return problem;
}

void ProjectEditor::AddDegrees(PointRange range, double degrees)
{
    record(
        &UndoTexts::addDegrees,
        [&](Project& p) { ::AddDegrees(ActivePoints(p), range, degrees, EditRoom(p)); }, 0,
        FormatFixed(degrees, 2));
}

void ProjectEditor::ScaleAdvance(PointRange range, double percent)
{
    record(
        &UndoTexts::scaleAdvance,
        [&](Project& p) { ::ScaleAdvance(ActivePoints(p), range, percent, EditRoom(p)); }, 0,
        FormatGeneral(percent));
}

void ProjectEditor::StraightenRange(PointRange range)
{
    record(&UndoTexts::straightLine,
           [&](Project& p) { ::StraightenRange(ActivePoints(p), range, EditRoom(p)); });
}

void ProjectEditor::SmoothRange(PointRange range)
{
    record(&UndoTexts::smooth,
           [&](Project& p) { ::SmoothRange(ActivePoints(p), range, EditRoom(p)); });
}

void ProjectEditor::ReplaceActivePoints(StepName name, const std::vector<CurvePoint>& points)
{
    record(name, [&](Project& p) { ActivePoints(p) = points; });
    emit editingStateReset(true);
}

void ProjectEditor::InsertPoint(int index, CurvePoint point, int gesture)
{
    record(
        &UndoTexts::insertPoint, [&](Project& p) { ::InsertPoint(ActivePoints(p), index, point); },
        gesture);
}

void ProjectEditor::MovePoint(int index, float advance, int gesture)
{
    record(
        &UndoTexts::movePoint, [&](Project& p) { ::MovePoint(ActivePoints(p), index, advance); },
        gesture);
}

void ProjectEditor::DeletePoint(int index)
{
    record(&UndoTexts::deletePoint, [&](Project& p) { ::DeletePoint(ActivePoints(p), index); });
}

// ---------------------------------------------------------------- unit options

void ProjectEditor::SetCurveCount(int n)
{
    record(&UndoTexts::curveCount, [&](Project& p) { ::SetCurveCount(p, n); });
}

void ProjectEditor::TogglePowerJet()
{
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
    return SnippetsFor(m_fileFailuresInLanguage ? m_language : 0);
}

const FileTexts& ProjectEditor::fileTexts() const
{
    return fileMessageTexts().files;
}

ProjectFileReader ProjectEditor::reader(Project& p)
{
    return ProjectFileReader(p, engineSource(), m_noneWord, fileMessageTexts().reading, m_sink);
}

bool ProjectEditor::SaveProject(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!SaveFileAtomically(path, ToCrLf(ProjectFileText(m_project, m_noneWord)), m_sink,
                            fileTexts()))
        return false;
    m_project.project_file_name = QFileInfo(path).fileName();
    m_projectPath = QFileInfo(path).absoluteFilePath();
    m_caption = m_installation.caption(m_project.project_file_name);
    m_undo.setClean();
    emit controlsChanged();
    return true;
}

std::optional<Project> ProjectEditor::ReadOtherProject(const QString& path)
{
    Project other;
    freshProject(other);
    if (reader(other).readProject(path) != OpenResult::Opened)
        return std::nullopt;
    return other;
}

ProjectEditor::OpenResult ProjectEditor::OpenProject(const QString& path)
{
    OpenResult result = OpenResult::NotOpened;
    unrecorded([&](Project& p) {
        result = reader(p).readProject(path);
        if (result != OpenResult::NotOpened)
            m_caption = m_installation.caption(p.project_file_name);
    });
    if (result == OpenResult::Opened)
        m_projectPath = QFileInfo(path).absoluteFilePath();
    if (result != OpenResult::NotOpened)
        showChosenEngine();
    emit editingStateReset(true);
    // An opened project starts its own history; a failed open leaves the old one.
    if (result == OpenResult::Opened && !m_inStep)
        m_undo.clear();
    return result;
}

bool ProjectEditor::SaveCurve(const QString& path)
{
    if (path.isEmpty())
        return false;
    const IgnitionCurve& curve = m_project.curves[std::size_t(m_project.active_curve)];
    return SaveFileAtomically(path, ToCrLf(CurveBlock(curve, m_noneWord)), m_sink, fileTexts());
}

bool ProjectEditor::OpenCurve(const QString& path)
{
    bool opened = false;
    record(&UndoTexts::openCurve, [&](Project& p) { opened = reader(p).readCurve(path); });
    if (opened)
        emit editingStateReset(true);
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
    m_standard = *options;
    if (const auto pick = PortOfOptions(*options, m_portChoice, path, texts, m_sink))
        SelectPort(pick->port, pick->device);
    return true;
}

bool ProjectEditor::writeStandardOptions(std::optional<int> language)
{
    StandardOptions options = m_standard;
    options.port = m_portChoice;
    options.device = m_portDevice;
    return WriteStandardOptions(m_installation, options, m_project, language, m_sink, fileTexts());
}

bool ProjectEditor::SetAsStandardOptions()
{
    const Message question{texts().standardQuestion + m_installation.applicationName +
                               m_installation.applicationVersion + QStringLiteral("?"),
                           MessageIcon::Warning};
    if (!m_sink.askYesNo(question))
        return false;
    m_standard.motorNr = m_project.motornr;
    m_standard.curveCount = m_project.curve_count;
    // The project takes the flags of the jets in use too: a change of the
    // document, so one step like any other.
    record(&UndoTexts::dorodOra, [](Project& p) { p.valve_control = ValveControlOfJets(p); });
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
