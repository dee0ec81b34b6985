// What the window shows of the unit options follows from the document alone:
// after any command it is what opening a file of the same document shows,
// and undo brings back the document, never the user's port or language.
#include "ApplyUnitData.h"
#include "ControlIds.h"
#include "EditorFixture.h"
#include "EditorTestAccess.h"

#include <functional>

namespace {

// The marks and enabled states that the unit options decide.
std::vector<std::pair<const char*, bool>> OptionControls(const ProjectEditor& e)
{
    std::vector<std::pair<const char*, bool>> states = {
        {"Dorod Ora", e.isChecked(Cmd::kDorodOra)},
        {"jet group", e.isEnabled(Ctl::kJetGroup)},
        {"jet 1 check", e.isEnabled(Ctl::kJet1Check)},
        {"jet 2 check", e.isEnabled(Ctl::kJet2Check)},
        {"jet 1 controls", e.isEnabled(Ctl::kJet1Controls[0])},
        {"jet 1 spin", e.isEnabled(Ctl::kJet1Controls[5])},
        {"jet 2 controls", e.isEnabled(Ctl::kJet2Controls[0])},
        {"jet 2 spin", e.isEnabled(Ctl::kJet2Controls[5])},
        {"shift delay off", e.isChecked(Cmd::kShiftDelayMode[0])},
        {"shift delay make", e.isChecked(Cmd::kShiftDelayMode[1])},
        {"shift delay break", e.isChecked(Cmd::kShiftDelayMode[2])},
        {"shift delay text", e.isEnabled(Ctl::kShiftDelayText)},
        {"shift delay controls", e.isEnabled(Ctl::kShiftDelayControls[0])},
        {"no spark", e.isChecked(Cmd::kNoSpark)},
        {"retarded", e.isChecked(Cmd::kRetarded)},
        {"1 curve", e.isChecked(Cmd::kCurveCount1)},
        {"2 curves", e.isChecked(Cmd::kCurveCount2)},
        {"6 curves", e.isChecked(Cmd::kCurveCount6)},
    };
    return states;
}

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
        // Power jets available with jet 2 alone or none in use are saved with
        // jet 1 in use, as files always were: those two do not come back alike.
        {"jet 1", [](ProjectEditor& e) { e.TogglePowerJet(), e.ToggleJet1(); }},
        {"both jets", [](ProjectEditor& e) { e.TogglePowerJet(), e.ToggleJet1(), e.ToggleJet2(); }},
        {"no power jets", [](ProjectEditor& e) { e.TogglePowerJet(), e.TogglePowerJet(); }},
        {"6 curves", [](ProjectEditor& e) { e.SetCurveCount(6); }},
        {"make contact", [](ProjectEditor& e) { e.SetShiftDelayMode(1); }},
        {"break, retarded",
         [](ProjectEditor& e) { e.SetShiftDelayMode(2), e.SetShiftDelaySpark(true); }},
        // Power jets available already: setting the unit's jets once left
        // their own controls disabled.
        {"Set Settings, jets", [this](ProjectEditor& e) {
             e.TogglePowerJet();
             SetSettings(e, Unit(2, true));
             SetSettings(e, Unit(2, true));
         }},
        {"Set Settings, shift delay", [this](ProjectEditor& e) {
             e.SetShiftDelayMode(1);
             SetSettings(e, Unit(0, true));
         }},
    };
    for (const auto& c : cases) {
        SetUp();
        c.command(*editor);
        const auto shown = OptionControls(*editor);
        const QString path = dir.filePath(QStringLiteral("same.tbp"));
        ASSERT_TRUE(editor->SaveProject(path)) << c.name;
        makeEditor();
        editor->InitialProject();
        ASSERT_EQ(editor->OpenProject(path), ProjectEditor::OpenResult::Opened) << c.name;
        const auto opened = OptionControls(*editor);
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i].second, opened[i].second) << c.name << ": " << shown[i].first;
    }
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
    EXPECT_TRUE(editor->isChecked(Cmd::kComPort[1]));
    EXPECT_EQ(editor->language(), 2);
    editor->undoStack().redo();
    EXPECT_EQ(editor->portChoice(), 2);
    EXPECT_TRUE(editor->isChecked(Cmd::kComPort[1]));
}
