// The window's tables in every language: a text left out of a table would
// compile (its field stays empty), and a translation that drops a "%1" loses
// a value.
#include "WindowTexts.h"
#include "BenchTexts.h"
#include "ChangeTexts.h"
#include "HistoryTexts.h"
#include "Languages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every text field of each table, in declaration order.
const std::vector<QString ChangeTexts::*> kChangeTextsFields = {
    &ChangeTexts::curveRange,     &ChangeTexts::curveAt,        &ChangeTexts::setting,
    &ChangeTexts::registerChange, &ChangeTexts::nothingChanges, &ChangeTexts::sendTheseChanges,
};

// Labels count from zero along a row before going down, so "bench field 3" is lockProject, the
// first entry of the second row.
const std::vector<QString BenchTexts::*> kBenchTextsFields = {
    &BenchTexts::unitIdLabel, &BenchTexts::programmedName, &BenchTexts::totals,
    &BenchTexts::lockProject, &BenchTexts::projectLocked,  &BenchTexts::noPassword,
    &BenchTexts::unlockTitle, &BenchTexts::passwordLabel,  &BenchTexts::wrongPassword,
    &BenchTexts::lockedMark,  &BenchTexts::cancel,
};

// A failure is reported by place in this list, not by field name: "history field 0" is
// historyMenu. Inserting a field in the middle shifts the numbers after it, which is harmless
// because both languages are read through the same list.
const std::vector<QString HistoryTexts::*> kHistoryTextsFields = {
    &HistoryTexts::historyMenu,
    &HistoryTexts::powerCheckMenu,
    &HistoryTexts::historyTitle,
    &HistoryTexts::powerCheckTitle,
    &HistoryTexts::reading,
    &HistoryTexts::notRead,
    &HistoryTexts::noHistory,
    &HistoryTexts::listed,
    &HistoryTexts::whenHeading,
    &HistoryTexts::whatHeading,
    &HistoryTexts::fileHeading,
    &HistoryTexts::changeHeading,
    &HistoryTexts::send,
    &HistoryTexts::restore,
    &HistoryTexts::done,
    &HistoryTexts::refused,
    &HistoryTexts::failed,
    &HistoryTexts::stopped,
    &HistoryTexts::partlyWritten,
    &HistoryTexts::change,
    &HistoryTexts::heldAfterPowerCycle,
    &HistoryTexts::lostAfterPowerCycle,
    &HistoryTexts::putBack,
    &HistoryTexts::compare,
    &HistoryTexts::sameAsAfter,
    &HistoryTexts::sameAsBefore,
    &HistoryTexts::differsFromAfter,
    &HistoryTexts::differsFromBefore,
    &HistoryTexts::keptHeading,
    &HistoryTexts::switchOffAndOn,
    &HistoryTexts::stillHolds,
    &HistoryTexts::noLongerHolds,
    &HistoryTexts::nothingToCheck,
};

// With two entries to a row, the zero-based label number divided by two gives the row: "captions
// field 7" is row 3, second entry, openProject.
const std::vector<QString WindowCaptions::*> kWindowCaptionsFields = {
    &WindowCaptions::curveControl,    &WindowCaptions::activeTitle,
    &WindowCaptions::visibleTitle,    &WindowCaptions::copyTitle,
    &WindowCaptions::resetTitle,      &WindowCaptions::revLimiterTitle,
    &WindowCaptions::adjustLabel,     &WindowCaptions::openProject,
    &WindowCaptions::saveProject,     &WindowCaptions::printProject,
    &WindowCaptions::dorodOraGroup,   &WindowCaptions::getSettings,
    &WindowCaptions::getData,         &WindowCaptions::sendData,
    &WindowCaptions::shiftDelayGroup, &WindowCaptions::projectInfoGroup,
    &WindowCaptions::jetReset,        &WindowCaptions::unsavedQuestion,
    &WindowCaptions::enterNumber,     &WindowCaptions::enterGearTime,
    &WindowCaptions::copyTip,         &WindowCaptions::resetTip,
    &WindowCaptions::brandName,       &WindowCaptions::engineName,
    &WindowCaptions::unitFileTitle,   &WindowCaptions::unitFileFilter,
    &WindowCaptions::notAUnitFile,    &WindowCaptions::legendProject,
    &WindowCaptions::legendUnit,      &WindowCaptions::surplusFiles,
};

// Some field names, such as openProject and dorodOra, also occur in other tables. They are
// separate members with texts of their own, so each has to be listed for its own type.
const std::vector<QString MenuTexts::*> kMenuTextsFields = {
    &MenuTexts::fileMenu,
    &MenuTexts::newProject,
    &MenuTexts::openProject,
    &MenuTexts::saveProject,
    &MenuTexts::printProject,
    &MenuTexts::openCurve,
    &MenuTexts::saveCurve,
    &MenuTexts::printCurve,
    &MenuTexts::exit,
    &MenuTexts::optionsMenu,
    &MenuTexts::portsMenu,
    &MenuTexts::selectPort,
    &MenuTexts::comPort,
    &MenuTexts::usb,
    &MenuTexts::displayMenu,
    &MenuTexts::displayingOptions,
    &MenuTexts::graphBackground,
    &MenuTexts::pointerValues,
    &MenuTexts::curveValues,
    &MenuTexts::viewDataGrid,
    &MenuTexts::cdiMenu,
    &MenuTexts::cdiOptions,
    &MenuTexts::curveCountMenu,
    &MenuTexts::dorodOra,
    &MenuTexts::shiftDelayMenu,
    &MenuTexts::shiftOff,
    &MenuTexts::makeContact,
    &MenuTexts::breakContact,
    &MenuTexts::sparkMenu,
    &MenuTexts::noSpark,
    &MenuTexts::retarded,
    &MenuTexts::languageMenu,
    &MenuTexts::setStandard,
    &MenuTexts::helpMenu,
    &MenuTexts::tutorial,
    &MenuTexts::help,
    &MenuTexts::info,
    &MenuTexts::undo,
    &MenuTexts::redo,
    &MenuTexts::recentProjects,
    &MenuTexts::simulatedUnit,
    &MenuTexts::simulatedUnitFile,
    &MenuTexts::verifyAfterSending,
    &MenuTexts::compareUnit,
};

// The element type ties this list to PrintTexts: a member of another table put here by mistake
// does not compile.
const std::vector<QString PrintTexts::*> kPrintTextsFields = {
    &PrintTexts::exportProjectPdf,
    &PrintTexts::exportCurvePdf,
    &PrintTexts::pdfFilter,
    &PrintTexts::copy,
    &PrintTexts::previewTitle,
    &PrintTexts::print,
    &PrintTexts::close,
    &PrintTexts::zoomIn,
    &PrintTexts::zoomOut,
};

// A field added to CompareTexts compiles without an entry here, but its text then goes unchecked
// in every language.
const std::vector<QString CompareTexts::*> kCompareTextsFields = {
    &CompareTexts::title,          &CompareTexts::intro,       &CompareTexts::registerHeading,
    &CompareTexts::projectHeading, &CompareTexts::unitHeading, &CompareTexts::meaningHeading,
    &CompareTexts::compare,        &CompareTexts::notCompared, &CompareTexts::identical,
    &CompareTexts::oneDiffers,     &CompareTexts::manyDiffer,
};

// One text with the label that identifies it in a failure message, built from the table's short
// name and the field's place in its list.
struct NamedWindowText
{
    std::string name;
    QString text;
};

// Texts is deduced from both the table and the field list, so a call that pairs one table with
// another's list is rejected by the compiler. Entries are appended, so the order of the calls
// decides where a table's texts stand in the result.
template <typename Texts>
void AddTexts(std::vector<NamedWindowText>& all, const char* table, const Texts& texts,
              const std::vector<QString Texts::*>& fields)
{
    // For the table name "menus" and i = 0 this adds the label "menus field 0" with the text of
    // fileMenu.
    for (std::size_t i = 0; i < fields.size(); ++i)
        all.push_back({std::string(table) + " field " + std::to_string(i), texts.*fields[i]});
}

// Joins the seven tables of one language into a flat list whose order does not depend on the
// language, which lets the test compare entries by position. The captions fill places 0 to 29, so
// place 30 is "menus field 0"; the labels spare the reader this sum. A new table needs a field
// list above and a call here.
std::vector<NamedWindowText> WindowTexts(int language)
{
    std::vector<NamedWindowText> all;
    AddTexts(all, "captions", WindowCaptionsFor(language), kWindowCaptionsFields);
    AddTexts(all, "menus", MenuTextsFor(language), kMenuTextsFields);
    AddTexts(all, "print", PrintTextsFor(language), kPrintTextsFields);
    AddTexts(all, "compare", CompareTextsFor(language), kCompareTextsFields);
    AddTexts(all, "changes", ChangeTextsFor(language), kChangeTextsFields);
    AddTexts(all, "history", HistoryTextsFor(language), kHistoryTextsFields);
    AddTexts(all, "bench", BenchTextsFor(language), kBenchTextsFields);
    return all;
}

} // namespace

// Failed expectations inside the loops do not stop them, so one run reports each empty text and
// each placeholder mismatch across all languages.
TEST(WindowTexts, everyFieldOfEveryLanguageHasATextNamingWhatTheEnglishOneNames)
{
    const std::vector<NamedWindowText> english = WindowTexts(0);
    // English is included so that its own texts are checked for being empty. Its placeholder
    // comparison is with itself and holds trivially.
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::vector<NamedWindowText> own = WindowTexts(language);
        // The loop below uses i for both lists, so a difference in length has to stop the test
        // before english is indexed out of range.
        ASSERT_EQ(own.size(), english.size());
        for (std::size_t i = 0; i < own.size(); ++i) {
            // Adds the table, field number and language to any failure below; without it the
            // message would show only the two values.
            SCOPED_TRACE(own[i].name + " language " + std::to_string(language));
            EXPECT_FALSE(own[i].text.isEmpty());
            EXPECT_EQ(Placeholders(own[i].text), Placeholders(english[i].text));
        }
    }
}
