#include "ProjectEditor.h"

#include "ControlIds.h"
#include "Numbers.h"
#include "TextLines.h"

#include <cmath>
#include <optional>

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
    m_enabled[Ctl::kShiftDelayGroup] = false;
    m_enabled[Ctl::kShiftDelaySpin] = false;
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
            m_project.curve_count = 2;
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
    record(tr("Engine"), [&] {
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
    record(tr("Engine"), [&] {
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
        setCurveRowControls(m_project.curve_count);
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
    record(tr("Engine"), [&] {
        Project& p = m_project;
        p.motornr = 0;
        p.engine_name = kNoEngine;
        p.expert.correction_name = kNoCorrection;
        p.expert.offset_angle = 0.0f;
        p.expert.program_variant = 0;
        p.expert.tooth_angle = 62.0f;
        p.power_jet_available = false;
        p.valve_control = 0;
        p.expert.digital_start_rpm = 1000;
        p.limiter_mode = 0;
        // No engine is not the three-curve engine: a send must not treat curve 3
        // as the raw servo table of engine 190.
        setSpecial190(false);
        UpdateAngleScale();
        for (IgnitionCurve& curve : p.curves)
            curve.points = IgnitionCurve::StraightPoints();
        p.correction.setFlat();
        if (!m_engineList.items.isEmpty())
            m_engineList.selected = 0;
        UpdateProjectInfo();
        refresh();
    });
}

void ProjectEditor::UpdateAngleScale()
{
    record(tr("Angle scale"), [&] {
        applyProgramMargins(m_project.expert.program_variant, -2.0f);
        applyToothScale();
        repaint();
    });
}

void ProjectEditor::applyProgramMargins(int programVariant, float lowLatencyMargin)
{
    AngleScale& scale = m_project.angle_scale;
    switch (programVariant) {
    case 0:
        scale.limit_margin = lowLatencyMargin;
        scale.latency_factor = 4.0f;
        break;
    case 1:
        scale.limit_margin = -1.0f;
        scale.latency_factor = 15.0f;
        break;
    case 2:
        scale.limit_margin = 0.0f;
        scale.latency_factor = 0.0f;
        break;
    default:
        break;
    }
}

void ProjectEditor::applyToothScale()
{
    AngleScale& scale = m_project.angle_scale;
    const float tooth = m_project.expert.tooth_angle;
    if (tooth <= 10.0f)
        scale.grid_step = 1.0f;
    else if (tooth <= 25.0f)
        scale.grid_step = 2.5f;
    else if (tooth <= 50.0f)
        scale.grid_step = 5.0f;
    else if (tooth <= 100.0f)
        scale.grid_step = 10.0f;
    scale.step_count = TruncToInt(std::ceil(tooth / scale.grid_step));
    scale.axis_top = float(scale.step_count) * scale.grid_step;
}

void ProjectEditor::ApplyUnitEngineSettings(float toothAngle, int digitalStartRpm,
                                            int programVariant)
{
    record(tr("Unit settings"), [&] {
        ExpertSettings& expert = m_project.expert;
        expert.tooth_angle = toothAngle;
        expert.digital_start_rpm = digitalStartRpm;
        expert.program_variant = programVariant;
        applyToothScale();
        // Taken from a unit, the low-latency program keeps a margin of +1 degree.
        applyProgramMargins(programVariant, 1.0f);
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
    record(tr("Expert settings"), [&] {
        Project& p = m_project;
        p.expert.offset_angle = values.offset;
        p.expert.digital_start_rpm = values.digitalStart;
        p.expert.tooth_angle = values.tooth;
        // The dialog's check box knows only two programs: variant 2 comes back as 1.
        p.expert.program_variant = values.alternativeProgram ? 1 : 0;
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
    record(tr("Project Info"), [&] {
        const Project& p = m_project;
        const TextSnippets& t = texts();
        const QString degree = QStringLiteral("\u00B0");
        m_projectInfo =
            t.curves + QString::number(p.curve_count) + QStringLiteral("\t\t") +
            (p.power_jet_available ? t.powerJetOn : t.powerJetOff) + QStringLiteral("\n\n") +
            t.tooth + QStringLiteral(" ") + FormatFixed(p.expert.tooth_angle, 2, 2) + degree +
            QStringLiteral("\t\t") + t.digitalStart + QString::number(p.expert.digital_start_rpm) +
            t.rpmUnit + QStringLiteral("\n") + t.offset + FormatFixed(p.expert.offset_angle, 2, 2) +
            degree + QStringLiteral("\t") + t.limiter +
            (p.limiter_mode != 0 ? t.limiterStops : t.limiterReturns) + QStringLiteral("\n") +
            t.correction + QStringLiteral("\t") + p.expert.correction_name + QStringLiteral("\n") +
            (p.expert.program_variant != 0 ? t.accurateProgram : t.lowLatencyProgram) +
            (p.gearing != 0 ? t.shiftDelayOn : t.shiftDelayOff);

        if (p.special_190) {
            // The three-curve engine: curves 1 to 3 only, shown in pairs.
            m_project.curves[1].visible = true;
            m_project.curves[2].visible = true;
            for (int k = 3; k < kCurveCount; ++k)
                m_project.curves[std::size_t(k)].visible = false;
            SelectActiveCurve(0);
            setCurveRowControls(3);
        }
        applyShiftDelayMarks(true);
        if (m_installation.testMode)
            m_projectInfoCaption = QStringLiteral("Project Info - Norta - %1").arg(p.motornr);
        refresh();
    });
}

// ---------------------------------------------------------------- marks and controls

void ProjectEditor::SelectPort(int port)
{
    m_portChoice = port;
    for (int i = 0; i < int(Cmd::kComPort.size()); ++i)
        setChecked(Cmd::kComPort[std::size_t(i)], port == i + 1);
    setChecked(Cmd::kUsbPort, port == kPortUsb);
    refresh();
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

void ProjectEditor::setCurveRowControls(int firstDisabled)
{
    for (int k = 0; k < kCurveCount; ++k) {
        const bool enabled = k < firstDisabled;
        const auto i = std::size_t(k);
        setEnabled(Ctl::kVisibleCheck[i], enabled);
        setEnabled(Ctl::kActiveCheck[i], enabled);
        setEnabled(Ctl::kRowLabel[i], enabled);
        setEnabled(Ctl::kLimiterSpin[i], enabled);
    }
}

void ProjectEditor::setChecked(int command, bool checked)
{
    m_checked[command] = checked;
}

void ProjectEditor::setEnabled(int control, bool enabled)
{
    m_enabled[control] = enabled;
}

bool ProjectEditor::isChecked(int command) const
{
    auto it = m_checked.find(command);
    return it != m_checked.end() && it->second;
}

bool ProjectEditor::isEnabled(int control) const
{
    auto it = m_enabled.find(control);
    return it == m_enabled.end() || it->second;
}

QString ProjectEditor::shiftDelayText() const
{
    const TextSnippets& t = texts();
    if (m_project.gearing == 0)
        return t.stateOff;
    return (m_project.gearing == 1 ? t.stateMake : t.stateBreak) +
           (m_project.spark ? t.sparkRetarded : t.sparkNone);
}

// ---------------------------------------------------------------- undo

ProjectEditor::State ProjectEditor::state() const
{
    return {m_project,   m_checked,    m_enabled,   m_projectInfo, m_projectInfoCaption,
            m_brandList, m_engineList, m_portChoice};
}

void ProjectEditor::restoreState(const State& state)
{
    const QString fileName = m_project.project_file_name;
    m_project = state.project;
    m_project.project_file_name = fileName;
    m_checked = state.checked;
    m_enabled = state.enabled;
    m_projectInfo = state.projectInfo;
    m_projectInfoCaption = state.projectInfoCaption;
    m_brandList = state.brandList;
    m_engineList = state.engineList;
    m_portChoice = state.portChoice;
    emit editingStateReset();
    refresh();
    repaint();
}
