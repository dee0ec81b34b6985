#include "ProjectEditor.h"

#include "AngleScaleRules.h"
#include "ControlIds.h"
#include "FileSaving.h"
#include "HeldValues.h"
#include "LimiterLabel.h"
#include "Numbers.h"
#include "ProblemList.h"
#include "ProjectFile.h"
#include "ProjectInfo.h"
#include "TextLines.h"
#include "TextSnippets.h"

#include <cmath>
#include <optional>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kNoCorrection = QStringLiteral("none");
// The engine name once the expert settings replaced the catalogue's values.
const QString kDetachedEngine = QStringLiteral("none");
// The window's caption before any project has a name.
const QString kTemplateCaption = QStringLiteral("Norta - Quorvel USB");

// The undo id of steps that merge: the edits of one mouse gesture.
constexpr int kGestureStepId = 1;

// Which curves are shown and which one is edited, and the brand the lists
// show, are choices of the view: a command that changes only those is no step.
bool SameData(Project a, Project b)
{
    for (Project* p : {&a, &b}) {
        p->active_curve = 0;
        p->brand_name.clear();
        for (IgnitionCurve& curve : p->curves)
            curve.visible = false;
    }
    return a == b;
}

// A curve block as read, applied once the whole file has been read.
struct PendingCurve
{
    std::optional<int> count;
    std::vector<CurvePoint> points;
};

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The curve count of a project while no standard one was chosen.
constexpr int kBuiltInCurveCount = 2;

} // namespace

// One undo step: its first redo() runs the command, later ones bring back the
// state the command left; undo() brings back the state before it.
class ProjectEditor::Step : public QUndoCommand
{
public:
    Step(ProjectEditor& editor, const QString& text, std::function<void()> change, int gesture)
        : QUndoCommand(text), m_editor(editor), m_before(editor.state()),
          m_change(std::move(change)), m_gesture(gesture)
    {
    }

    int id() const override { return m_gesture != 0 ? kGestureStepId : -1; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* step = static_cast<const Step*>(other); // the only kind with this id
        if (step->m_gesture != m_gesture)
            return false;
        m_after = step->m_after;
        return true;
    }

    void undo() override { m_editor.restoreState(m_before); }

    void redo() override
    {
        if (!m_change) {
            m_editor.restoreState(m_after);
            return;
        }
        m_editor.m_inStep = true;
        m_change();
        m_editor.m_inStep = false;
        m_editor.applyDocumentMarks();
        // The command may refer to its caller's values: it runs once, now.
        m_change = nullptr;
        m_after = m_editor.state();
        setObsolete(SameData(m_before.project, m_after.project));
    }

private:
    ProjectEditor& m_editor;
    State m_before;
    State m_after;
    std::function<void()> m_change;
    int m_gesture;
};

ProjectEditor::ProjectEditor(Installation installation, const EngineCatalogue& catalogue,
                             MessageSink& sink, QObject* parent)
    : QObject(parent), m_installation(std::move(installation)), m_catalogue(catalogue),
      m_sink(sink), m_noneWord(SnippetsFor(0).noneWord),
      m_projectInfoCaption(SnippetsFor(0).projectInfoGroup), m_caption(kTemplateCaption)
{
    // The shift-delay group and its spin start disabled, as the window is laid out.
    m_controls.setEnabled(Ctl::kShiftDelayGroup, false);
    m_controls.setEnabled(Ctl::kShiftDelaySpin, false);
    m_engineList.add(kNoEngine);
    for (IgnitionCurve& curve : m_project.curves)
        curve.reset(m_noneWord);
}

ProjectEditor::~ProjectEditor()
{
    // The steps refer to the editor: they go first.
    m_undo.clear();
}

void ProjectEditor::record(const QString& text, const std::function<void()>& change, int gesture)
{
    if (m_inStep) {
        change();
        return;
    }
    m_undo.push(new Step(*this, text, change, gesture));
}

void ProjectEditor::unrecorded(const std::function<void()>& change)
{
    const bool outer = m_inStep;
    m_inStep = true;
    change();
    m_inStep = outer;
}

void ProjectEditor::startAfresh(const std::function<void()>& change)
{
    const bool outer = m_inStep;
    unrecorded(change);
    if (!outer)
        m_undo.clear();
}

void ProjectEditor::RunAsOneStep(const QString& text, const std::function<void()>& commands)
{
    record(text, commands);
}

// ---------------------------------------------------------------- language

void ProjectEditor::ApplyLanguage(int language)
{
    unrecorded([&] {
        const QString oldNoneWord = m_noneWord;
        const QString oldUntitled = texts().untitled;
        m_language = language;
        m_noneWord = texts().noneWord;
        m_projectInfoCaption = texts().projectInfoGroup;
        for (IgnitionCurve& curve : m_project.curves) {
            if (curve.limiter == oldNoneWord)
                curve.limiter = m_noneWord;
        }
        if (m_project.project_file_name == oldUntitled) {
            m_project.project_file_name = texts().untitled;
            m_caption = untitledCaption();
        }
        refresh();
        UpdateProjectInfo();
    });
}

QString ProjectEditor::untitledCaption() const
{
    return m_installation.caption(texts().untitled + QStringLiteral(".tbp"));
}

// ---------------------------------------------------------------- engine lists

void ProjectEditor::FillBrandList()
{
    m_brandList = {};
    const QStringList brands =
        ListBrands(m_catalogue, m_installation.brandFilter, m_installation.testMode);
    for (const QString& brand : brands)
        m_brandList.add(brand);
    m_engineList = {};
    m_engineList.add(kNoEngine);
    refresh();
}

void ProjectEditor::SelectBrand(const QString& brand)
{
    unrecorded([&] {
        m_project.brand_name = brand;
        m_brandList.select(brand);
        m_engineList = {};
        for (const QString& name : ListEngines(m_catalogue, brand, m_installation.brandFilter))
            m_engineList.add(name);
        m_engineList.add(kNoEngine);
        m_engineList.select(kNoEngine);
        refresh();
        repaint();
    });
}

void ProjectEditor::ShowProjectEngine(const QString& brand)
{
    unrecorded([&] {
        m_project.brand_name = brand;
        showEngineInLists(true);
        refresh();
    });
}

void ProjectEditor::OnEngineListSelection(const QString& engineName)
{
    startAfresh([&] {
        m_caption = untitledCaption();
        m_project.v = {};
        m_project.w = {};
        freshCurves();
        m_project.active_curve = 0;
        SelectActiveCurve(0);
        m_project.engine_name = engineName;
        SelectEngineByName(engineName);
        repaint();
    });
}

void ProjectEditor::showEngineInLists(bool byMotorNr)
{
    m_brandList.select(m_project.brand_name);
    if (byMotorNr) {
        m_engineList = {};
        for (const QString& name : ListEngines(m_catalogue, m_project.brand_name, -1))
            m_engineList.add(name);
        m_engineList.add(kNoEngine);
    }
    m_engineList.select(m_project.engine_name);
}

// ---------------------------------------------------------------- project

void ProjectEditor::freshCurves()
{
    for (IgnitionCurve& curve : m_project.curves) {
        curve.reset(m_noneWord);
        curve.visible = false;
    }
    emit editingStateReset();
}

void ProjectEditor::InitialProject()
{
    startAfresh([&] {
        setChecked(Cmd::kDorodOra, false);
        for (int command : Cmd::kShiftDelayMode)
            setChecked(command, false);
        for (int command : {Cmd::kCurveCount1, Cmd::kCurveCount2, Cmd::kCurveCount6})
            setChecked(command, false);

        if (ReadStandardOptions()) {
            m_project.project_file_name = texts().untitled;
            m_caption = untitledCaption();
        } else {
            m_project.power_jet_available = false;
            m_project.valve_control = 0;
            m_project.gearing = 0;
            m_project.curve_count = kBuiltInCurveCount;
            ClearEngine();
            m_project.angle_scale = AngleScale{};
            m_project.correction.setFlat();
        }

        m_project.max_rpm = kMaxRpm;
        m_project.table_base_rpm = kTableBaseRpm;
        m_project.v = {};
        m_project.w = {};
        freshCurves();
        m_project.active_curve = 0;
        SelectActiveCurve(0);
        refresh();
        repaint();
    });
}

bool ProjectEditor::applyMatchingEngines(const std::function<bool(const CEngine&)>& matches)
{
    // Every admitted match is applied in catalogue order: the last one wins.
    bool matched = false;
    m_catalogue.forEach([&](const CEngine& record) {
        if (record.isUsable() && record.isAdmittedBy(m_installation.brandFilter) &&
            matches(record)) {
            applyEngine(record);
            matched = true;
        }
    });
    if (!matched)
        ClearEngine();
    return matched;
}

bool ProjectEditor::SelectEngineByName(const QString& name)
{
    bool matched = false;
    record(texts().steps.engine, [&] {
        matched = applyMatchingEngines([&](const CEngine& r) { return r.engine_name == name; });
        if (!matched)
            return;
        UpdateAngleScale();
        showEngineInLists(false);
        loadCorrection(true);
        afterEngineSelection();
    });
    return matched;
}

void ProjectEditor::SelectEngineByMotorNr(int motornr)
{
    record(texts().steps.engine, [&] {
        if (applyMatchingEngines([&](const CEngine& r) { return r.motor_nr == motornr; })) {
            UpdateAngleScale();
            showEngineInLists(true);
            loadCorrection(false);
        }
        afterEngineSelection();
    });
}

void ProjectEditor::applyEngine(const CEngine& record)
{
    Project& p = m_project;
    p.motornr = record.motor_nr;
    p.engine_name = record.engine_name;
    p.brand_name = record.brand;
    p.expert.correction_name = record.correction_name;
    p.expert.offset_angle = ToFloat(record.offset_angle);
    p.expert.tooth_angle = ToFloat(record.tooth_angle);
    p.expert.program_variant = TruncToInt(record.program_variant);
    p.expert.digital_start_rpm = record.digital_start_rpm;
    p.valve_control = record.option_flags;
    p.limiter_mode = record.limiter_mode;
    setSpecial190(p.motornr == 190);
    if (p.valve_control >= 10) {
        // Ten more than the power-jet flags: the engine has a shift-delay input.
        p.valve_control -= 10;
        p.gearing = 1;
    } else {
        p.gearing = 0;
    }
    p.power_jet_available = p.valve_control != 0;
    if (p.special_190)
        p.special_scale = SpecialScale{};
}

void ProjectEditor::setSpecial190(bool special)
{
    const bool ending = m_project.special_190 && !special;
    m_project.special_190 = special;
    // Rows 4 to 6 were disabled for the three-curve engine: the curve count rules again.
    if (ending)
        m_controls.setCurveRows(m_project.curve_count);
}

void ProjectEditor::loadCorrection(bool report)
{
    LoadCorrection(m_installation.correctionsFolder(), m_project.expert.correction_name, report,
                   m_project.correction, m_sink);
}

void ProjectEditor::afterEngineSelection()
{
    applyPowerJetMarks();
    m_project.v = {};
    m_project.w = {};
    applyShiftDelayMarks(false);
    UpdateProjectInfo();
    refresh();
}

void ProjectEditor::ClearEngine()
{
    record(texts().steps.engine, [&] {
        Project& p = m_project;
        leaveEngine();
        p.expert.correction_name = kNoCorrection;
        p.expert.offset_angle = 0.0f;
        p.expert.program_variant = 0;
        p.expert.tooth_angle = 62.0f;
        p.power_jet_available = false;
        p.valve_control = 0;
        p.expert.digital_start_rpm = 1000;
        p.expert.own_values = false;
        UpdateAngleScale();
        for (IgnitionCurve& curve : p.curves)
            curve.points = IgnitionCurve::StraightPoints();
        p.correction.setFlat();
        UpdateProjectInfo();
        refresh();
    });
}

void ProjectEditor::leaveEngine()
{
    Project& p = m_project;
    p.motornr = 0;
    p.engine_name = kNoEngine;
    p.limiter_mode = 0;
    // No engine is not the three-curve engine: a send must not treat curve 3
    // as the raw servo table of engine 190.
    setSpecial190(false);
    if (!m_engineList.items.isEmpty())
        m_engineList.selected = 0;
}

void ProjectEditor::UpdateAngleScale()
{
    record(texts().steps.angleScale, [&] {
        ApplyProgramMargins(m_project.angle_scale, m_project.expert.program_variant, -2.0f);
        ApplyToothScale(m_project.angle_scale, m_project.expert.tooth_angle);
        repaint();
    });
}

void ProjectEditor::ApplyUnitEngineSettings(float toothAngle, int digitalStartRpm,
                                            int programVariant)
{
    record(texts().steps.unitSettings, [&] {
        // The unit has no engine number: the project is one without an engine
        // too, whose values are the unit's (offset and correction stay: the
        // read-back decoded the unit's tables with them).
        leaveEngine();
        ExpertSettings& expert = m_project.expert;
        expert.own_values = true;
        expert.tooth_angle = toothAngle;
        expert.digital_start_rpm = digitalStartRpm;
        expert.program_variant = programVariant;
        ApplyToothScale(m_project.angle_scale, m_project.expert.tooth_angle);
        // Taken from a unit, the low-latency program keeps a margin of +1 degree.
        ApplyProgramMargins(m_project.angle_scale, programVariant, 1.0f);
        repaint();
    });
}

// ---------------------------------------------------------------- expert settings

ExpertValues ProjectEditor::expertValues() const
{
    const ExpertSettings& expert = m_project.expert;
    ExpertValues values;
    values.offset = expert.offset_angle;
    values.tooth = expert.tooth_angle;
    values.digitalStart = expert.digital_start_rpm;
    values.alternativeProgram = expert.program_variant != 0;
    return values;
}

void ProjectEditor::ApplyExpertSettings(const ExpertValues& values, bool accepted)
{
    record(texts().steps.expertSettings, [&] {
        Project& p = m_project;
        p.expert.offset_angle = values.offset;
        p.expert.digital_start_rpm = values.digitalStart;
        p.expert.tooth_angle = values.tooth;
        // The dialog's check box knows only two programs: variant 2 comes back as 1.
        p.expert.program_variant = values.alternativeProgram ? 1 : 0;
        p.expert.own_values = true;
        if (accepted) {
            // The values no longer come from a catalogue record.
            p.engine_name = kDetachedEngine;
            if (values.correction) {
                p.expert.correction_name = values.correctionPath;
                p.correction.points = *values.correction;
            }
        }
        UpdateProjectInfo();
        if (p.engine_name == kDetachedEngine && !m_engineList.items.isEmpty())
            m_engineList.selected = 0;
        UpdateAngleScale();
        refresh();
        repaint();
    });
}

void ProjectEditor::UpdateProjectInfo()
{
    record(texts().steps.projectInfo, [&] {
        const Project& p = m_project;
        m_projectInfo = ProjectInfoText(p, texts());

        if (p.special_190) {
            // The three-curve engine: curves 1 to 3 only, shown in pairs.
            m_project.curves[1].visible = true;
            m_project.curves[2].visible = true;
            for (int k = 3; k < kCurveCount; ++k)
                m_project.curves[std::size_t(k)].visible = false;
            SelectActiveCurve(0);
            m_controls.setCurveRows(3);
        }
        applyShiftDelayMarks(true);
        if (m_installation.testMode)
            m_projectInfoCaption = QStringLiteral("Project Info - Norta - %1").arg(p.motornr);
        refresh();
    });
}

// ---------------------------------------------------------------- marks and controls

void ProjectEditor::SelectPort(int port, const QString& device)
{
    m_portChoice = port;
    m_portDevice = port == kPortDevice ? device : QString();
    applyPortMarks();
    refresh();
}

void ProjectEditor::applyPortMarks()
{
    for (int i = 0; i < int(Cmd::kComPort.size()); ++i)
        setChecked(Cmd::kComPort[std::size_t(i)], m_portChoice == i + 1);
    setChecked(Cmd::kUsbPort, m_portChoice == kPortUsb);
}

void ProjectEditor::applyPowerJetMarks()
{
    const Project& p = m_project;
    setChecked(Cmd::kDorodOra, p.power_jet_available);
    setEnabled(Ctl::kJet1Controls, p.power_jet_available && p.jet1_on);
    setEnabled(Ctl::kJet2Controls, p.power_jet_available && p.jet2_on);
    setEnabled(Ctl::kJetGroup, p.power_jet_available);
    setEnabled(Ctl::kJet1Check, p.power_jet_available);
    setEnabled(Ctl::kJet2Check, p.power_jet_available);
}

void ProjectEditor::applyShiftDelayMarks(bool checkOffWhenNone)
{
    Project& p = m_project;
    if (p.gearing == 1 || p.gearing == 2) {
        for (int mode = 0; mode < 3; ++mode)
            setChecked(Cmd::kShiftDelayMode[std::size_t(mode)], mode == p.gearing);
    } else {
        p.gear_time = 0;
        if (checkOffWhenNone) {
            for (int mode = 0; mode < 3; ++mode)
                setChecked(Cmd::kShiftDelayMode[std::size_t(mode)], mode == 0);
        }
    }
    setEnabled(Ctl::kShiftDelayControls, p.gearing != 0);
}

QString ProjectEditor::shiftDelayText() const
{
    return ShiftDelayText(m_project, texts());
}

// ---------------------------------------------------------------- undo

ProjectEditor::State ProjectEditor::state() const
{
    return {m_project, m_controls, m_projectInfo, m_projectInfoCaption, m_brandList, m_engineList};
}

void ProjectEditor::restoreState(const State& state)
{
    const QString fileName = m_project.project_file_name;
    m_project = state.project;
    m_project.project_file_name = fileName;
    m_controls = state.controls;
    m_projectInfo = state.projectInfo;
    m_projectInfoCaption = state.projectInfoCaption;
    m_brandList = state.brandList;
    m_engineList = state.engineList;
    // The port is a choice of the user's, not of the document: undo leaves it.
    applyPortMarks();
    applyDocumentMarks();
    emit editingStateReset();
    refresh();
    repaint();
}

void ProjectEditor::applyDocumentMarks()
{
    // What the unit options show follows from the project alone, as after
    // opening a file of it: no command path can leave one mark behind.
    applyPowerJetMarks();
    applyShiftDelayModeMarks();
    applySparkMarks();
    applyCurveCountMarks();
}

void ProjectEditor::applyCurveCountMarks()
{
    const int n = m_project.curve_count;
    setChecked(Cmd::kCurveCount1, n == 1);
    setChecked(Cmd::kCurveCount2, n == 2);
    setChecked(Cmd::kCurveCount6, n == 6);
}

void ProjectEditor::applyShiftDelayModeMarks()
{
    for (int mode = 0; mode < 3; ++mode)
        setChecked(Cmd::kShiftDelayMode[std::size_t(mode)], mode == m_project.gearing);
    applyShiftDelayEnabled();
}

void ProjectEditor::applySparkMarks()
{
    setChecked(Cmd::kRetarded, m_project.spark);
    setChecked(Cmd::kNoSpark, !m_project.spark);
    applyShiftDelayEnabled();
}

void ProjectEditor::applyShiftDelayEnabled()
{
    setEnabled(Ctl::kShiftDelayText, m_project.gearing != 0);
    setEnabled(Ctl::kShiftDelayControls, m_project.gearing != 0);
}

// ---------------------------------------------------------------- curve rows
// Choosing the active curve and showing or hiding curves, with the rule of
// the three-curve engine 190: curves 1 and 2 are shown as a pair, curve 3
// alone, and their visibility follows the active row only.

void ProjectEditor::SelectActiveCurve(int k)
{
    if (k < 0 || k >= kCurveCount)
        return;
    unrecorded([&] {
        Project& p = m_project;
        if (p.curve_count > k) {
            p.active_curve = k;
            if (!p.curves[std::size_t(k)].visible) {
                ToggleCurveVisible(k);
            } else {
                refresh();
                repaint();
            }
        }
        if (k <= 2 && p.special_190) {
            p.active_curve = k;
            const bool pair = k <= 1;
            p.curves[0].visible = pair;
            p.curves[1].visible = pair;
            p.curves[2].visible = !pair;
            refresh();
            repaint();
        }
    });
}

void ProjectEditor::ToggleCurveVisible(int k)
{
    if (k < 0 || k >= kCurveCount)
        return;
    IgnitionCurve& curve = m_project.curves[std::size_t(k)];
    if (k >= 3 || !m_project.special_190)
        curve.visible = !curve.visible;
    refresh();
    repaint();
}

void ProjectEditor::CopyActiveCurveTo(int k)
{
    record(texts().steps.copyCurve, [&] {
        if (k < 0 || k >= kCurveCount || m_project.active_curve == k)
            return;
        const IgnitionCurve& active = m_project.curves[std::size_t(m_project.active_curve)];
        IgnitionCurve& target = m_project.curves[std::size_t(k)];
        target.points = active.points;
        target.limiter = active.limiter;
        refresh();
        SelectActiveCurve(k);
    });
}

void ProjectEditor::ResetCurve(int k)
{
    record(texts().steps.resetCurve, [&] {
        if (k < 0 || k >= kCurveCount)
            return;
        m_project.curves[std::size_t(k)].reset(m_noneWord);
        refresh();
        SelectActiveCurve(k);
    });
}

void ProjectEditor::StepLimiter(int k, int delta)
{
    record(texts().steps.revLimiter, [&] {
        if (k < 0 || k >= kCurveCount)
            return;
        QString& label = m_project.curves[std::size_t(k)].limiter;
        const int v = LimiterRpm(label) + 100 * delta;
        if (v < 3300)
            label = QStringLiteral("3300");
        else if (v >= kMaxRpm)
            label = m_noneWord;
        else
            label = QString::number(v);
        refresh();
        SelectActiveCurve(k);
    });
}

void ProjectEditor::AdjustActiveCurve(int sign, double amount)
{
    record(texts().steps.adjustCurve, [&] {
        // Held as a file's points are: a curve never leaves -90..90 degrees.
        for (CurvePoint& point : m_project.curves[std::size_t(m_project.active_curve)].points)
            point.advance = ToFloat(std::clamp(double(point.advance) + sign * amount,
                                               -double(kMaxAdvance), double(kMaxAdvance)));
        repaint();
    });
}

std::vector<CurvePoint>& ProjectEditor::activePoints()
{
    return m_project.curves[std::size_t(m_project.active_curve)].points;
}

void ProjectEditor::InsertPoint(int index, CurvePoint point, int gesture)
{
    std::vector<CurvePoint>& points = activePoints();
    if (index < 0 || index > int(points.size()) || int(points.size()) >= kMaxCurvePoints)
        return;
    record(
        texts().steps.insertPoint,
        [&] {
            points.insert(points.begin() + index, point);
            repaint();
        },
        gesture);
}

void ProjectEditor::MovePoint(int index, float advance, int gesture)
{
    std::vector<CurvePoint>& points = activePoints();
    if (index < 0 || index >= int(points.size()))
        return;
    record(
        texts().steps.movePoint,
        [&] {
            points[std::size_t(index)].advance = advance;
            repaint();
        },
        gesture);
}

void ProjectEditor::DeletePoint(int index)
{
    std::vector<CurvePoint>& points = activePoints();
    // The first and the last point stay, so a curve keeps its rpm range.
    if (index <= 0 || index >= int(points.size()) - 1)
        return;
    record(texts().steps.deletePoint, [&] {
        points.erase(points.begin() + index);
        repaint();
    });
}

void ProjectEditor::SetLimiterLabel(int k, const QString& label)
{
    if (k < 0 || k >= kCurveCount)
        return;
    record(texts().steps.revLimiter, [&] {
        m_project.curves[std::size_t(k)].limiter = label;
        refresh();
    });
}

void ProjectEditor::SetCurvePoints(int k, const std::vector<CurvePoint>& points)
{
    if (k < 0 || k >= kCurveCount || points.size() < 2 || points.size() > kMaxCurvePoints)
        return;
    record(texts().steps.curve, [&] {
        m_project.curves[std::size_t(k)].points = points;
        repaint();
    });
}

// ---------------------------------------------------------------- unit options
// The commands of the "CDI options" menu and of the power-jet and
// shift-delay controls.

void ProjectEditor::SetCurveCount(int n)
{
    record(texts().steps.curveCount, [&] {
        Project& p = m_project;
        p.active_curve = 0;
        p.curve_count = n;
        applyCurveCountMarks();
        SelectActiveCurve(0);
        // Each flag starts opposite to the wanted state so that the row's own
        // toggle brings it there (and leaves it while engine 190 blocks toggles).
        for (int k = 1; k < kCurveCount; ++k)
            p.curves[std::size_t(k)].visible = !(k < n);
        for (int k = 1; k < kCurveCount; ++k)
            ToggleCurveVisible(k);
        m_controls.setCurveRows(n);
        UpdateProjectInfo();
        repaint();
    });
}

void ProjectEditor::TogglePowerJet()
{
    record(texts().steps.dorodOra, [&] {
        Project& p = m_project;
        p.power_jet_available = !p.power_jet_available;
        p.valve_control = valveControlOfJets();
        applyPowerJetMarks();
        UpdateProjectInfo();
        refresh();
    });
}

void ProjectEditor::ToggleJet1()
{
    toggleJet(m_project.jet1_on);
}

void ProjectEditor::ToggleJet2()
{
    toggleJet(m_project.jet2_on);
}

void ProjectEditor::toggleJet(int& inUse)
{
    record(texts().steps.dorodOra, [&] {
        inUse = !inUse;
        m_project.valve_control = valveControlOfJets();
        applyPowerJetMarks();
        refresh();
    });
}

int ProjectEditor::valveControlOfJets() const
{
    const Project& p = m_project;
    return p.power_jet_available ? p.jet1_on + 2 * p.jet2_on : 0;
}

void ProjectEditor::SetShiftDelayMode(int mode)
{
    record(texts().steps.shiftDelay, [&] {
        Project& p = m_project;
        p.gearing = mode;
        if (mode == 0)
            p.gear_time = 0;
        applyShiftDelayModeMarks();
        UpdateProjectInfo();
        refresh();
    });
}

void ProjectEditor::SetShiftDelaySpark(bool retarded)
{
    record(texts().steps.spark, [&] {
        Project& p = m_project;
        p.spark = retarded;
        applySparkMarks();
        UpdateProjectInfo();
        refresh();
    });
}

void ProjectEditor::StepJetValue(int jet, int which, int delta)
{
    record(texts().steps.dorodOra, [&] {
        StepJetThreshold(jet == 1 ? m_project.v : m_project.w, which, delta, m_project.max_rpm);
        refresh();
    });
}

void ProjectEditor::ResetJet(int jet)
{
    record(texts().steps.resetDorodOra, [&] {
        (jet == 1 ? m_project.v : m_project.w) = {};
        refresh();
    });
}

void ProjectEditor::ResetJetWindowB(int jet)
{
    record(texts().steps.resetDorodOra, [&] {
        JetThresholds& t = jet == 1 ? m_project.v : m_project.w;
        t[2] = 0;
        t[3] = 0;
        refresh();
    });
}

void ProjectEditor::StepGearTime(int delta)
{
    record(texts().steps.shiftDelay, [&] {
        int& time = m_project.gear_time;
        const int t = time + delta;
        if (time > 1000 || t < 0)
            time = 1000;
        else if (t > 1000)
            time = 0;
        else
            time = t;
        refresh();
    });
}

void ProjectEditor::SetJetFlags(int jet1On, int jet2On, int valveControl)
{
    record(texts().steps.dorodOra, [&] {
        m_project.jet1_on = jet1On;
        m_project.jet2_on = jet2On;
        m_project.valve_control = valveControl;
        refresh();
    });
}

void ProjectEditor::SetJetThresholds(const JetThresholds& jet1, const JetThresholds& jet2)
{
    record(texts().steps.dorodOra, [&] {
        m_project.v = jet1;
        m_project.w = jet2;
        refresh();
    });
}

void ProjectEditor::SetShiftDelayTime(int ms)
{
    record(texts().steps.shiftDelay, [&] {
        m_project.gear_time = ms;
        refresh();
    });
}

void ProjectEditor::SetShiftDelayInput(int gearing)
{
    record(texts().steps.shiftDelay, [&] {
        m_project.gearing = gearing;
        refresh();
    });
}

void ProjectEditor::ApplySentShiftDelayTime(int ms)
{
    record(texts().steps.shiftDelayLowered, [&] {
        m_project.gear_time = ms;
        refresh();
    });
}

// ---------------------------------------------------------------- dialogs

FileDialogSetup ProjectEditor::projectSaveDialog() const
{
    return {m_installation.applicationName + QStringLiteral(" Project (*.tbp)"),
            QStringLiteral("tbp"), m_installation.projectsFolder() + m_project.brand_name};
}

FileDialogSetup ProjectEditor::projectOpenDialog() const
{
    return {m_installation.applicationName + QStringLiteral(" Project (*.tbp)"),
            QStringLiteral("tbp"), m_installation.docsFolder + QStringLiteral("Projects")};
}

FileDialogSetup ProjectEditor::curveDialog() const
{
    return {QStringLiteral("Single curve (*.cuv)"), QStringLiteral("cuv"),
            m_installation.docsFolder + QStringLiteral("Curves")};
}

// ---------------------------------------------------------------- project file

const TextSnippets& ProjectEditor::fileMessageTexts() const
{
    return SnippetsFor(m_fileFailuresInLanguage ? m_language : 0);
}

const FileTexts& ProjectEditor::fileTexts() const
{
    return fileMessageTexts().files;
}

const ReadTexts& ProjectEditor::readTexts() const
{
    return fileMessageTexts().reading;
}

bool ProjectEditor::SaveProject(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!SaveFileAtomically(path, ToCrLf(ProjectFileText(m_project, m_noneWord)), m_sink,
                            fileTexts()))
        return false;
    m_project.project_file_name = QFileInfo(path).fileName();
    m_caption = m_installation.caption(m_project.project_file_name);
    m_undo.setClean();
    refresh();
    return true;
}

ProjectEditor::OpenResult ProjectEditor::OpenProject(const QString& path)
{
    OpenResult result = OpenResult::NotOpened;
    unrecorded([&] { result = openProjectFile(path); });
    // An opened project starts its own history; a failed open leaves the old one.
    if (result == OpenResult::Opened && !m_inStep)
        m_undo.clear();
    return result;
}

// What opening a project file gathers until the whole file has been read.
struct ProjectEditor::FileReading
{
    explicit FileReading(const ReadTexts& texts) : held(texts) {}

    std::array<PendingCurve, kCurveCount> pending;
    std::optional<int> current = 0; // the curve the point lines belong to
    int rememberedGearTime = 0;
    bool ownEngineValues = false;
    bool unsupported = false;
    ProblemList problems;
    HeldValues held;
};

ProjectEditor::OpenResult ProjectEditor::openProjectFile(const QString& path)
{
    const int previousMotor = m_project.motornr;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (!path.isEmpty())
            m_sink.showMessage({readTexts().notOpened.arg(Native(path)), MessageIcon::Error});
        showOpenedCurves();
        return OpenResult::NotOpened;
    }
    prepareForFile(path);
    FileReading reading(readTexts());
    // Line by line from the disk: a huge file is never held whole in memory.
    TextLineReader lines(file, kMaxFileLineRead);
    ParseProjectFile(lines, m_noneWord, [&](FileLine line) {
        HoldFileLine(line, reading.current, reading.held);
        applyFileLine(line, reading);
        return !reading.unsupported;
    });
    if (reading.unsupported) {
        bringBackEngine(previousMotor);
        return OpenResult::Unsupported;
    }
    finishFile(path, reading);
    return OpenResult::Opened;
}

void ProjectEditor::prepareForFile(const QString& path)
{
    Project& p = m_project;
    p.gearing = 0;
    p.gear_time = 0;
    p.project_file_name = QFileInfo(path).fileName();
    m_caption = m_installation.caption(p.project_file_name);
    for (IgnitionCurve& curve : p.curves)
        curve.points = IgnitionCurve::StraightPoints();
    setChecked(Cmd::kDorodOra, false);
    for (int command : {Cmd::kCurveCount1, Cmd::kCurveCount2, Cmd::kCurveCount6})
        setChecked(command, false);
}

void ProjectEditor::applyFileLine(const FileLine& line, FileReading& r)
{
    Project& p = m_project;
    switch (line.key) {
    case FileLine::Key::ValveControl:
        applyValveControl(line.value);
        break;
    case FileLine::Key::CurveCount:
        p.curve_count = line.value;
        SetCurveCount(line.value);
        break;
    case FileLine::Key::MotorNr:
        p.motornr = line.value;
        SelectEngineByMotorNr(line.value);
        // Engine 0 is no engine (a read-back of such a unit saves it): the
        // project opens without one.
        r.unsupported = p.engine_name == kNoEngine && line.value != 0;
        break;
    case FileLine::Key::Threshold:
        (line.index < 4 ? p.v : p.w)[std::size_t(line.index % 4)] = line.value;
        break;
    case FileLine::Key::ActiveCurve:
        r.current = line.value >= 1 && line.value <= kCurveCount
                        ? std::optional<int>(line.value - 1)
                        : std::nullopt;
        if (!r.current)
            r.problems.add(readTexts().noCurve.arg(line.value));
        break;
    case FileLine::Key::CurveHeader:
        startCurveBlock(line, r);
        break;
    case FileLine::Key::Gearing:
        SetShiftDelayMode(line.value == 1 || line.value == 2 ? line.value : 0);
        break;
    case FileLine::Key::GearTime:
        r.rememberedGearTime = line.value;
        break;
    case FileLine::Key::Spark:
        SetShiftDelaySpark(line.value != 0);
        p.gear_time = r.rememberedGearTime;
        break;
    case FileLine::Key::Point:
        if (r.current)
            takePoint(r.pending[std::size_t(*r.current)].points, *r.current, line.point,
                      r.problems);
        break;
    case FileLine::Key::ToothAngle:
    case FileLine::Key::DigitalStart:
    case FileLine::Key::Program:
    case FileLine::Key::OffsetAngle:
    case FileLine::Key::Correction:
        r.ownEngineValues = applyOwnEngineLine(line, r.problems) || r.ownEngineValues;
        break;
    case FileLine::Key::CommPort:
    case FileLine::Key::CommDevice:
        break;
    }
}

void ProjectEditor::startCurveBlock(const FileLine& line, FileReading& r)
{
    if (!r.current)
        return;
    PendingCurve& block = r.pending[std::size_t(*r.current)];
    block.count = line.value;
    block.points.clear();
    m_project.curves[std::size_t(*r.current)].limiter = line.label;
    refresh();
}

void ProjectEditor::bringBackEngine(int previousMotor)
{
    SelectEngineByMotorNr(previousMotor);
    m_sink.showMessage({QStringLiteral("The brand associated with this project-file "
                                       "isn't supported by this program."),
                        MessageIcon::None});
    SelectActiveCurve(0);
    refresh();
    repaint();
}

void ProjectEditor::finishFile(const QString& path, FileReading& r)
{
    Project& p = m_project;
    if (r.ownEngineValues) {
        UpdateAngleScale();
        UpdateProjectInfo();
    }
    for (int k = 0; k < kCurveCount; ++k)
        takePendingCurve(k, r.pending[std::size_t(k)].count, r.pending[std::size_t(k)].points,
                         r.problems);
    p.table_base_rpm = kTableBaseRpm;
    p.max_rpm = kMaxRpm;
    showOpenedCurves();
    if (!r.problems.isEmpty()) {
        const ReadTexts& t = readTexts();
        m_sink.showMessage({t.notReadCompletely.arg(Native(path), r.problems.joined(t.andMore)),
                            MessageIcon::Warning});
    }
    if (!r.held.isEmpty())
        m_sink.showMessage({r.held.message(Native(path)), MessageIcon::Warning});
}

bool ProjectEditor::applyOwnEngineLine(const FileLine& line, ProblemList& problems)
{
    // A project with an engine takes these values from the catalogue, never from a file.
    Project& p = m_project;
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
            problems.add(readTexts().correctionNotInFolder.arg(line.label));
            return false;
        }
        e.correction_name = line.label;
        LoadCorrection(m_installation.correctionsFolder(), e.correction_name, true, p.correction,
                       m_sink);
        break;
    default:
        return false;
    }
    e.own_values = true;
    return true;
}

void ProjectEditor::takePendingCurve(int k, std::optional<int> count,
                                     const std::vector<CurvePoint>& points, ProblemList& problems)
{
    if (!count) {
        if (!points.empty())
            problems.add(readTexts().pointsWithoutCount.arg(k + 1));
        return;
    }
    const auto read = qsizetype(points.size());
    IgnitionCurve& curve = m_project.curves[std::size_t(k)];
    if (*count == read && read >= 2) {
        curve.points = points;
        return;
    }
    problems.add(readTexts().countDiffers.arg(k + 1).arg(*count).arg(read));
    // Never more points than the count says, never points that were not read.
    const qsizetype taken = qMin<qsizetype>(qMax(*count, 0), read);
    if (taken >= 2)
        curve.points.assign(points.begin(), points.begin() + taken);
    else if (read >= 2)
        curve.points = points;
}

void ProjectEditor::takePoint(std::vector<CurvePoint>& points, int curve, CurvePoint point,
                              ProblemList& problems)
{
    if (points.size() < std::size_t(kMaxCurvePoints)) {
        points.push_back(point);
        return;
    }
    problems.addOnce(readTexts().tooManyPoints.arg(curve + 1));
}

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
    const IgnitionCurve& curve = m_project.curves[std::size_t(m_project.active_curve)];
    return SaveFileAtomically(path, ToCrLf(CurveBlock(curve, m_noneWord)), m_sink, fileTexts());
}

bool ProjectEditor::OpenCurve(const QString& path)
{
    bool opened = false;
    record(texts().steps.openCurve, [&] { opened = openCurveFile(path); });
    return opened;
}

bool ProjectEditor::openCurveFile(const QString& path)
{
    QByteArray text;
    if (path.isEmpty())
        return false;
    if (!ReadTextFile(path, text)) {
        m_sink.showMessage({readTexts().notOpened.arg(Native(path)), MessageIcon::Error});
        return false;
    }
    const CurveFileContent content = ParseCurveFile(text, m_noneWord);
    IgnitionCurve& curve = m_project.curves[std::size_t(m_project.active_curve)];
    if (content.label) {
        curve.limiter = *content.label;
        refresh();
    }
    if (!content.points) {
        const ReadTexts& t = readTexts();
        const QString why =
            content.tooManyPoints ? t.fileTooManyPoints
            : content.headerCount < 0
                ? t.fileNoCountLine
                : t.fileCountDiffers.arg(content.headerCount).arg(content.pointLines);
        m_sink.showMessage({t.pointsNotTaken.arg(Native(path), why), MessageIcon::Warning});
        return false;
    }
    HeldValues held(readTexts());
    curve.points.clear();
    for (const CurvePoint& point : *content.points)
        curve.points.push_back(held.holdPoint(std::nullopt, point));
    m_sink.showMessage(
        {QStringLiteral("Important!\n\nPoints that lay above the red dashed line will "
                        "cause an incorrect operation of the CDI-unit. Fix these "
                        "points manually."),
         MessageIcon::None});
    if (!held.isEmpty())
        m_sink.showMessage({held.message(Native(path)), MessageIcon::Warning});
    refresh();
    repaint();
    return true;
}

// ---------------------------------------------------------------- standard options

bool ProjectEditor::ReadStandardOptions()
{
    const QString path = m_installation.standardOptionsFile();
    QByteArray text;
    if (!ReadTextFile(path, text))
        return false;
    HeldValues held(readTexts());
    QString device;
    for (FileLine line : ParseStandardOptions(text)) {
        HoldStandardOptionLine(line, held);
        switch (line.key) {
        case FileLine::Key::ValveControl:
            applyValveControl(line.value);
            break;
        case FileLine::Key::CurveCount:
            m_standardCurveCount = line.value;
            // 0, none chosen yet, leaves the project the count it has without
            // the file: a project of no curves would be saved without its curves.
            m_project.curve_count = line.value != 0 ? line.value : kBuiltInCurveCount;
            if (line.value != 0)
                SetCurveCount(line.value);
            break;
        case FileLine::Key::MotorNr:
            m_project.motornr = m_standardMotorNr = line.value;
            SelectEngineByMotorNr(line.value);
            break;
        case FileLine::Key::CommPort:
            SelectPort(line.value);
            break;
        case FileLine::Key::CommDevice:
            device = line.label;
            break;
        case FileLine::Key::Gearing:
            SetShiftDelayMode(line.value == 1 || line.value == 2 ? line.value : 0);
            break;
        case FileLine::Key::Spark:
            SetShiftDelaySpark(line.value != 0);
            break;
        default:
            break;
        }
    }
    if (!held.isEmpty())
        m_sink.showMessage({held.message(Native(path)), MessageIcon::Warning});
    selectStandardDevice(device, path);
    return true;
}

void ProjectEditor::selectStandardDevice(const QString& device, const QString& optionsFile)
{
    if (m_portChoice != kPortDevice)
        return;
    if (!device.isEmpty() && QFileInfo::exists(device)) {
        SelectPort(kPortDevice, device);
        return;
    }
    // Told once: the next exit saves no port, and the next start is silent.
    SelectPort(kPortNone);
    m_sink.showMessage(
        {readTexts().deviceMissing.arg(Native(optionsFile), device), MessageIcon::Warning});
}

bool ProjectEditor::writeStandardOptions(bool withLanguage)
{
    // The documents folder is the user's; it may not have been made yet.
    QDir().mkpath(m_installation.docsFolder);
    return SaveFileAtomically(m_installation.standardOptionsFile(),
                              standardOptionsText(withLanguage), m_sink, fileTexts());
}

QByteArray ProjectEditor::standardOptionsText(bool withLanguage) const
{
    const Project& p = m_project;
    QByteArray text = "motornr = " + QByteArray::number(m_standardMotorNr) +
                      "\ncurve_count = " + QByteArray::number(m_standardCurveCount) +
                      "\nvalve_control = " + QByteArray::number(p.valve_control) +
                      "\ncomm_port = " + QByteArray::number(m_portChoice) +
                      // A line older readers skip: the device of the Ports menu.
                      (m_portChoice == kPortDevice && !m_portDevice.isEmpty()
                           ? "\ncomm_device = " + m_portDevice.toLatin1()
                           : QByteArray()) +
                      "\ngearing = " + QByteArray::number(p.gearing) +
                      "\nspark = " + QByteArray::number(p.spark ? 1 : 0);
    if (withLanguage)
        text += "\nlanguage = " + QByteArray::number(m_language);
    return ToCrLf(text);
}

bool ProjectEditor::SetAsStandardOptions()
{
    const Message question{texts().standardQuestion + m_installation.applicationName +
                               m_installation.applicationVersion + QStringLiteral("?"),
                           MessageIcon::Warning};
    if (!m_sink.askYesNo(question))
        return false;
    m_standardMotorNr = m_project.motornr;
    m_standardCurveCount = m_project.curve_count;
    // The project takes the flags of the jets in use too: a change of the
    // document, so one step like any other.
    record(texts().steps.dorodOra, [&] { m_project.valve_control = valveControlOfJets(); });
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
