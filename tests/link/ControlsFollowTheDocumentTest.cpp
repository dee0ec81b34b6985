// What the window shows of the unit options follows from the document alone:
// after any command it is what opening a file of the same document shows,
// and undo brings back the document, never the user's port or language.
#include "DocumentSetUp.h"
#include "EditorFixture.h"
#include "UnitDataSteps.h"

#include <functional>

namespace {

class ControlsFollowTheDocument : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        editor->InitialProject(); // no engine, no power jets
    }

    SettingsResult Unit(int powerJets, bool shiftDelayInput) const
    {
        SettingsResult s;
        s.motorNr = 150;
        s.motorNotFound = false;
        s.catalogueTooth = 25.0f;
        s.graphCount = 6;
        s.powerJets = powerJets;
        s.shiftDelayAvailable = shiftDelayInput;
        s.minDigitalRpm = 1500;
        s.unitTooth = 25.0f;
        return s;
    }
};

} // namespace

TEST_F(ControlsFollowTheDocument, afterEveryCommandAsAfterOpeningAFileOfIt)
{
    using Command = std::function<void(ProjectEditor&)>;
    const struct
    {
        const char* name;
        Command command;
    } cases[] = {
        // The menus.
        // Power jets available with jet 2 alone or none in use are saved with
        // jet 1 in use, as files always were: those two do not come back alike.
        {"1 curve", [](ProjectEditor& e) { e.SetCurveCount(1); }},
        {"6 curves", [](ProjectEditor& e) { e.SetCurveCount(6); }},
        {"no power jets", [](ProjectEditor& e) { e.TogglePowerJet(), e.TogglePowerJet(); }},
        {"make contact", [](ProjectEditor& e) { e.SetShiftDelayMode(1); }},
        {"break, retarded",
         [](ProjectEditor& e) { e.SetShiftDelayMode(2), e.SetShiftDelaySpark(true); }},
        {"shift delay off again",
         [](ProjectEditor& e) { e.SetShiftDelayMode(2), e.SetShiftDelayMode(0); }},
        // An engine's power-jet flags leave the jets in use as they were,
        // while its file says the flags' jets are in use: not alike either.
        {"engine without power jets",
         [](ProjectEditor& e) { e.SelectEngineByName(QStringLiteral("Twin 80")); }},
        {"expert settings",
         [](ProjectEditor& e) {
             ExpertValues values = e.expertValues();
             values.tooth = 40.0f;
             e.ApplyExpertSettings(values, true);
         }},
        // The band.
        {"jet 1", [](ProjectEditor& e) { e.TogglePowerJet(), e.ToggleJet1(); }},
        {"both jets", [](ProjectEditor& e) { e.TogglePowerJet(), e.ToggleJet1(), e.ToggleJet2(); }},
        {"jet thresholds",
         [](ProjectEditor& e) { e.TogglePowerJet(), e.ToggleJet1(), e.StepJetValue(1, 0, 1); }},
        {"jet reset", [](ProjectEditor& e) { e.TogglePowerJet(), e.ToggleJet1(), e.ResetJet(1); }},
        {"shift delay time", [](ProjectEditor& e) { e.SetShiftDelayMode(1), e.StepGearTime(10); }},
        {"curve rows",
         [](ProjectEditor& e) {
             e.SetCurveCount(6), e.StepLimiter(2, -1), e.CopyActiveCurveTo(3), e.ResetCurve(3);
         }},
        {"adjust", [](ProjectEditor& e) { e.AdjustActiveCurve(+1, 2.5); }},
        // What a unit brings.
        // Power jets available already: setting the unit's jets once left
        // their own controls disabled.
        {"Set Settings, jets",
         [this](ProjectEditor& e) {
             e.TogglePowerJet();
             SetSettings(e, Unit(2, true));
             SetSettings(e, Unit(2, true));
         }},
        {"Set Settings, shift delay",
         [this](ProjectEditor& e) {
             e.SetShiftDelayMode(1);
             SetSettings(e, Unit(0, true));
         }},
        {"Set Settings, no engine",
         [this](ProjectEditor& e) {
             SettingsResult s = Unit(1, false);
             s.motorNr = 0;
             SetSettings(e, s);
         }},
    };
    for (const auto& c : cases) {
        SetUp();
        c.command(*editor);
        const WindowMarks shown = editor->marks();
        const QString path = dir.filePath(QStringLiteral("same.tbp"));
        ASSERT_TRUE(editor->SaveProject(path)) << c.name;
        makeEditor();
        editor->InitialProject();
        ASSERT_EQ(editor->OpenProject(path), ProjectEditor::OpenResult::Opened) << c.name;
        EXPECT_EQ(shown, editor->marks()) << c.name;
    }
}

TEST_F(ControlsFollowTheDocument, undoBringsBackTheMarksOfTheDocument)
{
    const WindowMarks before = editor->marks();
    editor->SetCurveCount(6);
    editor->TogglePowerJet();
    editor->ToggleJet2();
    editor->SetShiftDelayMode(2);
    for (int step = 0; step < 4; ++step)
        editor->undoStack().undo();
    EXPECT_EQ(editor->marks(), before);
}

TEST_F(ControlsFollowTheDocument, undoLeavesThePortAndTheLanguage)
{
    editor->SelectPort(kPortSimulated);
    const bool jets = editor->project().power_jet_available;
    editor->TogglePowerJet();
    editor->SelectPort(2);
    editor->ApplyLanguage(2);
    editor->undoStack().undo();
    EXPECT_EQ(editor->project().power_jet_available, jets);
    EXPECT_EQ(editor->portChoice(), 2);
    EXPECT_TRUE(editor->marks().comPort[1]);
    EXPECT_EQ(editor->language(), 2);
    editor->undoStack().redo();
    EXPECT_EQ(editor->portChoice(), 2);
    EXPECT_TRUE(editor->marks().comPort[1]);
}
