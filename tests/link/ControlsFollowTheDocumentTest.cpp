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
        editor->files().newProject(); // no engine, no power jets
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
        {"1 curve", [](ProjectEditor& e) { e.run(OptionCommands::setCurveCount(1)); }},
        {"6 curves", [](ProjectEditor& e) { e.run(OptionCommands::setCurveCount(6)); }},
        {"no power jets",
         [](ProjectEditor& e) {
             e.run(OptionCommands::togglePowerJet()), e.run(OptionCommands::togglePowerJet());
         }},
        {"make contact", [](ProjectEditor& e) { e.run(OptionCommands::setShiftDelayMode(1)); }},
        {"break, retarded",
         [](ProjectEditor& e) {
             e.run(OptionCommands::setShiftDelayMode(2)),
                 e.run(OptionCommands::setShiftDelaySpark(true));
         }},
        {"shift delay off again",
         [](ProjectEditor& e) {
             e.run(OptionCommands::setShiftDelayMode(2)),
                 e.run(OptionCommands::setShiftDelayMode(0));
         }},
        // An engine's power-jet flags leave the jets in use as they were,
        // while its file says the flags' jets are in use: not alike either.
        {"engine without power jets",
         [](ProjectEditor& e) { e.SelectEngineByName(QStringLiteral("Twin 80")); }},
        {"expert settings",
         [](ProjectEditor& e) {
             ExpertValues values = ExpertValuesOf(e.project());
             values.tooth = 40.0f;
             e.run(EngineCommands::expertValues(values, true));
         }},
        // The band.
        {"jet 1",
         [](ProjectEditor& e) {
             e.run(OptionCommands::togglePowerJet()), e.run(OptionCommands::toggleJet(1));
         }},
        {"both jets",
         [](ProjectEditor& e) {
             e.run(OptionCommands::togglePowerJet()), e.run(OptionCommands::toggleJet(1)),
                 e.run(OptionCommands::toggleJet(2));
         }},
        {"jet thresholds",
         [](ProjectEditor& e) {
             e.run(OptionCommands::togglePowerJet()), e.run(OptionCommands::toggleJet(1)),
                 e.run(OptionCommands::stepJetValue(1, 0, 1));
         }},
        {"jet reset",
         [](ProjectEditor& e) {
             e.run(OptionCommands::togglePowerJet()), e.run(OptionCommands::toggleJet(1)),
                 e.run(OptionCommands::resetJet(1));
         }},
        {"shift delay time",
         [](ProjectEditor& e) {
             e.run(OptionCommands::setShiftDelayMode(1)), e.run(OptionCommands::stepGearTime(10));
         }},
        {"curve rows",
         [](ProjectEditor& e) {
             e.run(OptionCommands::setCurveCount(6)),
                 e.run(CurveCommands::stepLimiter(2, -1, e.state().noneWord())),
                 e.run(CurveCommands::copy(e.model().activeCurve(), 3)),
                 e.run(CurveCommands::reset(3, e.state().noneWord()));
         }},
        {"adjust",
         [](ProjectEditor& e) {
             e.run(CurveCommands::adjust(e.model().activeCurve(), (+1) * (2.5)));
         }},
        // What a unit brings.
        // Power jets available already: setting the unit's jets once left
        // their own controls disabled.
        {"Set Settings, jets",
         [this](ProjectEditor& e) {
             e.run(OptionCommands::togglePowerJet());
             SetSettings(e, Unit(2, true));
             SetSettings(e, Unit(2, true));
         }},
        {"Set Settings, shift delay",
         [this](ProjectEditor& e) {
             e.run(OptionCommands::setShiftDelayMode(1));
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
        const WindowMarks shown = MarksOf(editor->project(), editor->state().portChoice());
        const QString path = dir.filePath(QStringLiteral("same.tbp"));
        ASSERT_TRUE(editor->files().save(path)) << c.name;
        makeEditor();
        editor->files().newProject();
        ASSERT_EQ(editor->files().open(path), OpenResult::Opened) << c.name;
        EXPECT_EQ(shown, MarksOf(editor->project(), editor->state().portChoice())) << c.name;
    }
}

TEST_F(ControlsFollowTheDocument, undoBringsBackTheMarksOfTheDocument)
{
    const WindowMarks before = MarksOf(editor->project(), editor->state().portChoice());
    editor->run(OptionCommands::setCurveCount(6));
    editor->run(OptionCommands::togglePowerJet());
    editor->run(OptionCommands::toggleJet(2));
    editor->run(OptionCommands::setShiftDelayMode(2));
    for (int step = 0; step < 4; ++step)
        editor->model().undo();
    EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()), before);
}

TEST_F(ControlsFollowTheDocument, undoLeavesThePortAndTheLanguage)
{
    editor->state().selectPort(kPortSimulated);
    const bool jets = editor->project().power_jet_available;
    editor->run(OptionCommands::togglePowerJet());
    editor->state().selectPort(2);
    editor->ApplyLanguage(2);
    editor->model().undo();
    EXPECT_EQ(editor->project().power_jet_available, jets);
    EXPECT_EQ(editor->state().portChoice(), 2);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).comPort[1]);
    EXPECT_EQ(editor->state().language(), 2);
    editor->model().redo();
    EXPECT_EQ(editor->state().portChoice(), 2);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).comPort[1]);
}
