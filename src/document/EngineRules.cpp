/*
 * Puts an engine into a project, from a catalogue record, a unit's own values or the expert
 * dialog, and brings the settings that depend on it into line. Selection runs in a fixed order:
 * the matching record is copied first, then the angle scale is made from its tooth angle and
 * program and the correction loaded by its name, and last the options are settled. Without a match
 * the project is cleared instead. EngineCommands wraps these paths as functions that run later on
 * the project they are given.
 */
#include "EngineRules.h"

#include "AngleScaleRules.h"
#include "MessageSink.h"
#include "Numbers.h"
#include "UnitOptionRules.h"

#include <functional>

namespace {

const QString kNoCorrection = QStringLiteral("none");

void ApplyRecord(Project& p, const CEngine& record)
{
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
    p.special_190 = p.motornr == 190;
    if (p.valve_control >= 10) {
        // Ten more than the power-jet flags: the engine has a shift-delay input.
        p.valve_control -= 10;
        // Flags of 12 give valve_control 2 and gearing 1; plain 2 gives the same jets with gearing
        // 0.
        p.gearing = 1;
    } else {
        p.gearing = 0;
    }
    // Must come after the subtraction: a record with exactly 10 has the shift-delay input but no
    // power jet.
    p.power_jet_available = p.valve_control != 0;
    if (p.special_190)
        p.special_scale = SpecialScale{};
}

bool ApplyMatchingEngines(Project& p, const EngineSource& source,
                          const std::function<bool(const CEngine&)>& matches)
{
    // Every admitted match is applied in catalogue order: the last one wins.
    bool matched = false;
    source.catalogue.forEach([&](const CEngine& record) {
        if (record.isUsable() && record.isAdmittedBy(source.brandFilter) && matches(record)) {
            ApplyRecord(p, record);
            matched = true;
        }
    });
    // A failed search does not keep the former engine; the project ends with none.
    if (!matched)
        ClearEngine(p);
    return matched;
}

void AfterEngineSelection(Project& p)
{
    // v and w are cleared before the options are settled, so nothing of the former engine's values
    // is left in them.
    p.v = {};
    p.w = {};
    SettleOptions(p);
}

} // namespace

bool SelectEngineByName(Project& p, const EngineSource& source, const QString& name,
                        MessageSink& sink)
{
    // On failure ClearEngine has already left a complete project without an engine, so nothing
    // more is loaded.
    if (!ApplyMatchingEngines(p, source, [&](const CEngine& r) { return r.engine_name == name; }))
        return false;
    UpdateAngleScale(p);
    LoadCorrection(source.correctionsFolder, p.expert.correction_name, true, p.correction, sink);
    AfterEngineSelection(p);
    return true;
}

bool SelectEngineByMotorNr(Project& p, const EngineSource& source, int motornr)
{
    // Never asked to report, the correction speaks to no one.
    struct Silent : MessageSink
    {
        void showMessage(const Message&) override {}
        bool askYesNo(const Message&) override { return false; }
    } sink;
    const bool matched =
        ApplyMatchingEngines(p, source, [&](const CEngine& r) { return r.motor_nr == motornr; });
    if (matched) {
        UpdateAngleScale(p);
        LoadCorrection(source.correctionsFolder, p.expert.correction_name, false, p.correction,
                       sink);
    }
    // Runs without a match too: v and w are cleared here even after ClearEngine, which does not
    // reset them itself.
    AfterEngineSelection(p);
    return matched;
}

void LeaveEngine(Project& p)
{
    p.motornr = 0;
    p.engine_name = kNoEngine;
    p.limiter_mode = 0;
    // No engine is not the three-curve engine: a send must not treat curve 3
    // as the raw servo table of engine 190.
    p.special_190 = false;
}

void ClearEngine(Project& p)
{
    LeaveEngine(p);
    // The defaults go in before UpdateAngleScale, which reads tooth angle and program from them.
    p.expert = ExpertSettings{};
    p.expert.correction_name = kNoCorrection;
    p.power_jet_available = false;
    p.valve_control = 0;
    UpdateAngleScale(p);
    for (IgnitionCurve& curve : p.curves)
        curve.points = IgnitionCurve::StraightPoints();
    p.correction.setFlat();
    SettleOptions(p);
}

void ApplyUnitEngineSettings(Project& p, float toothAngle, int digitalStartRpm, int programVariant)
{
    LeaveEngine(p);
    ExpertSettings& expert = p.expert;
    expert.own_values = true;
    expert.tooth_angle = toothAngle;
    expert.digital_start_rpm = digitalStartRpm;
    expert.program_variant = programVariant;
    // UpdateAngleScale is not used here because it would set the low-latency margin to -2.
    ApplyToothScale(p.angle_scale, expert.tooth_angle);
    // Taken from a unit, the low-latency program keeps a margin of +1 degree.
    ApplyProgramMargins(p.angle_scale, programVariant, 1.0f);
}

ExpertValues ExpertValuesOf(const Project& p)
{
    // correction stays empty, so values handed back unchanged leave the project's correction
    // points alone in ApplyExpertValues.
    ExpertValues values;
    values.offset = p.expert.offset_angle;
    values.tooth = p.expert.tooth_angle;
    values.digitalStart = p.expert.digital_start_rpm;
    values.alternativeProgram = p.expert.program_variant != 0;
    return values;
}

void ApplyExpertValues(Project& p, const ExpertValues& values)
{
    p.expert.offset_angle = values.offset;
    p.expert.digital_start_rpm = values.digitalStart;
    p.expert.tooth_angle = values.tooth;
    // The dialog's check box knows only two programs: variant 2 comes back as 1.
    p.expert.program_variant = values.alternativeProgram ? 1 : 0;
    p.expert.own_values = true;
    // The values no longer come from a catalogue record.
    p.engine_name = kDetachedEngine;
    if (values.correction) {
        p.expert.correction_name = values.correctionPath;
        p.correction.points = *values.correction;
    }
    SettleOptions(p);
    // Last, because it reads the tooth angle and program variant set above.
    UpdateAngleScale(p);
}

void UpdateAngleScale(Project& p)
{
    ApplyProgramMargins(p.angle_scale, p.expert.program_variant, -2.0f);
    ApplyToothScale(p.angle_scale, p.expert.tooth_angle);
}

namespace EngineCommands {

EditCommand byName(const EngineSource& source, const QString& name, MessageSink& sink,
                   bool* matched)
{
    // The source is copied but its catalogue is a reference, and sink and matched are not copied
    // either: all three must outlive the command. matched is filled only when the command runs.
    return {.name = &UndoTexts::engine, .change = [source, name, &sink, matched](Project& p) {
                const bool found = SelectEngineByName(p, source, name, sink);
                if (matched)
                    *matched = found;
            }};
}

EditCommand byNumber(const EngineSource& source, int motornr)
{
    return {.name = &UndoTexts::engine,
            .change = [source, motornr](Project& p) { SelectEngineByMotorNr(p, source, motornr); },
            .showsEngine = true};
}

EditCommand clear()
{
    return {.name = &UndoTexts::engine, .change = [](Project& p) { ClearEngine(p); }};
}

EditCommand expertValues(const ExpertValues& values, bool accepted)
{
    // A cancelled dialog still yields a command, one whose change does nothing.
    return {.name = &UndoTexts::expertSettings, .change = [values, accepted](Project& p) {
                if (accepted)
                    ApplyExpertValues(p, values);
            }};
}

} // namespace EngineCommands
