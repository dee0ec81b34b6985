// The words this program adds to the model's texts: what opening or saving a
// file found, the limit line's warning and the undo steps' names, in every
// language.
#include "TextSnippets.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Pairs a text with a label, because a bare position in the flattened list would not tell the
// reader of a failed run which table to look in.
struct NamedSnippet
{
    std::string name;
    QString text;
};

// Flattens one language's tables into a single list, in the same order whatever the language. The
// test depends on this: entry i has to stand for the same field in English and in the language
// compared with it.
std::vector<NamedSnippet> AddedTexts(int language)
{
    // Pointers to members let one list serve every language's table. The number in a label is the
    // zero-based place in this list, so "read field 2" is noCurve. A new field of ReadTexts is
    // checked only once it is added here.
    const std::vector<QString ReadTexts::*> readFields = {
        &ReadTexts::notOpened,          &ReadTexts::notReadCompletely, &ReadTexts::noCurve,
        &ReadTexts::pointsWithoutCount, &ReadTexts::countDiffers,      &ReadTexts::tooManyPoints,
        &ReadTexts::pointsNotTaken,     &ReadTexts::fileTooManyPoints, &ReadTexts::fileNoCountLine,
        &ReadTexts::fileCountDiffers,   &ReadTexts::valuesHeld,        &ReadTexts::curvePointKey,
        &ReadTexts::pointKey,           &ReadTexts::andMore,
    };
    const std::vector<QString FileTexts::*> fileFields = {
        &FileTexts::diskFull, &FileTexts::quotaUsedUp,          &FileTexts::tooLarge,
        &FileTexts::readOnly, &FileTexts::noPermission,         &FileTexts::noFolder,
        &FileTexts::isFolder, &FileTexts::notWrittenCompletely, &FileTexts::notSaved,
    };
    const std::vector<QString UndoTexts::*> undoFields = {
        &UndoTexts::engine,
        &UndoTexts::angleScale,
        &UndoTexts::unitSettings,
        &UndoTexts::expertSettings,
        &UndoTexts::projectInfo,
        &UndoTexts::copyCurve,
        &UndoTexts::resetCurve,
        &UndoTexts::revLimiter,
        &UndoTexts::adjustCurve,
        &UndoTexts::insertPoint,
        &UndoTexts::movePoint,
        &UndoTexts::deletePoint,
        &UndoTexts::curve,
        &UndoTexts::curveCount,
        &UndoTexts::dorodOra,
        &UndoTexts::shiftDelay,
        &UndoTexts::spark,
        &UndoTexts::resetDorodOra,
        &UndoTexts::shiftDelayLowered,
        &UndoTexts::openCurve,
        &UndoTexts::setData,
        &UndoTexts::setSettings,
    };
    const TextSnippets& t = SnippetsFor(language);
    std::vector<NamedSnippet> all;
    for (std::size_t i = 0; i < readFields.size(); ++i)
        all.push_back({"read field " + std::to_string(i), t.reading.*readFields[i]});
    for (std::size_t i = 0; i < fileFields.size(); ++i)
        all.push_back({"file field " + std::to_string(i), t.files.*fileFields[i]});
    // The two limit texts are taken by name, so their labels carry no number.
    all.push_back({"above limit", t.limit.aboveLimit});
    all.push_back({"send anyway", t.limit.sendAnyway});
    for (std::size_t i = 0; i < undoFields.size(); ++i)
        all.push_back({"undo field " + std::to_string(i), t.steps.*undoFields[i]});
    return all;
}

} // namespace

// A text in every language, naming every value the English one names.
TEST(TextSnippets, theAddedTextsOfEveryLanguageNameWhatTheEnglishOnesName)
{
    const std::vector<NamedSnippet> english = AddedTexts(0);
    // Language 0 is the reference, so the comparison starts at 1.
    for (int language = 1; language < kLanguageCount; ++language) {
        const std::vector<NamedSnippet> own = AddedTexts(language);
        // Both lists are indexed with the same i below, so unequal lengths must end the test here,
        // before english is read past its end.
        ASSERT_EQ(own.size(), english.size());
        for (std::size_t i = 0; i < own.size(); ++i) {
            SCOPED_TRACE(own[i].name + " language " + std::to_string(language));
            EXPECT_FALSE(own[i].text.isEmpty());
            EXPECT_EQ(Placeholders(own[i].text), Placeholders(english[i].text));
        }
    }
}
