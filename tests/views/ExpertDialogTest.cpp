// The expert dialog driven as a user would, headless: what it accepts, what it
// refuses and what it gives back.
#include "ExpertDialogs.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Compared whole with the text the sink recorded, so a change of even one character in the
// dialog's message fails the tests that use it.
const QString kInvalidFile = u"The file you where trying to open isn't a valid file!"_s;
// Object names of the dialog's line edits; edit() finds them by these, so they must be the same
// strings the dialog sets.
const QString kOffset = u"offsetEdit"_s;
const QString kTooth = u"toothEdit"_s;
const QString kDigitalStart = u"digitalStartEdit"_s;

class ExpertDialogTest : public ::testing::Test
{
protected:
    // Values well inside the accepted ranges, so a test that changes one of them has the others
    // pass. A fatal failure here keeps gtest from running the test body.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        opening.offset = -2.25f;
        opening.tooth = 42.5f;
        opening.digitalStart = 1200;
        opening.alternativeProgram = false;
        open();
    }

    // A new dialog on the opening values, shown so that its edits take the focus.
    void open()
    {
        // Several tests call this once per table row; without the clear, a message from an earlier
        // row would count against the next one.
        sink.clear();
        dialog = std::make_unique<COffsetDlg>(opening, folder(), sink);
        dialog->show();
    }

    QString folder() const { return dir.path() + u"/Corrections/"_s; }
    QString writeCorrection(const QString& name, const QByteArray& text)
    {
        const QString path = folder() + name;
        WriteFile(path, text);
        return path;
    }

    QLineEdit* edit(const QString& name) const
    {
        auto* found = dialog->findChild<QLineEdit*>(name);
        // ASSERT can't be used in a function that returns a value, so a name that isn't found is
        // reported here and the null pointer is still returned.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // setText bypasses any validator and emits textChanged but not textEdited, so text such as
    // "abc" reaches the dialog's own check on OK.
    void type(const QString& name, const QString& text) { edit(name)->setText(text); }
    void pressOk() { dialog->okButton()->click(); }
    void pressCancel() { dialog->cancelButton()->click(); }

    // Members are destroyed in reverse order, so the dialog goes first, while the sink it was
    // given and the folder still exist.
    QTemporaryDir dir;
    RecordingSink sink;
    ExpertValues opening;
    std::unique_ptr<COffsetDlg> dialog;
};

TEST_F(ExpertDialogTest, showsTheOpeningValuesAndGivesThemBackUnchanged)
{
    // The second and third rows sit on limits: tooth 10 with 550 rpm, tooth 80 with 6900 rpm. 0.1f
    // has no exact binary form, yet it must survive the trip through the dialog unchanged, as
    // EXPECT_EQ allows no tolerance.
    const ExpertValues cases[] = {
        {-2.25f, 42.5f, 1200, false, std::nullopt, QString()},
        {19.75f, 10.0f, 550, true, std::nullopt, QString()},
        {0.1f, 80.0f, 6900, false, std::nullopt, QString()},
    };
    for (const ExpertValues& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset);
        opening = c;
        open();
        EXPECT_EQ(dialog->alternativeProgramCheck()->isChecked(), c.alternativeProgram);
        EXPECT_TRUE(dialog->correctionEdit()->text().isEmpty());
        // Two clicks: a change that changes nothing, so OK can be pressed.
        dialog->alternativeProgramCheck()->click();
        dialog->alternativeProgramCheck()->click();

        pressOk();

        ASSERT_TRUE(dialog->isAccepted());
        const ExpertValues back = dialog->values();
        EXPECT_EQ(back.offset, c.offset);
        EXPECT_EQ(back.tooth, c.tooth);
        EXPECT_EQ(back.digitalStart, c.digitalStart);
        EXPECT_EQ(back.alternativeProgram, c.alternativeProgram);
        EXPECT_FALSE(back.correction);
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST_F(ExpertDialogTest, okIsDisabledUntilSomethingChanges)
{
    // The lambdas capture the fixture, not a dialog, so each acts on the dialog that open() has
    // just made for its row. The typed texts all differ from the opening values, such as 1201
    // against 1200.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"offset", [this] { type(kOffset, u"-2"_s); }},
        {"tooth", [this] { type(kTooth, u"42"_s); }},
        {"digital start", [this] { type(kDigitalStart, u"1201"_s); }},
        {"program", [this] { dialog->alternativeProgramCheck()->click(); }},
        // Select, even when its file dialog is cancelled.
        {"select", [this] { dialog->selectCorrectionFile(QString()); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        open();
        EXPECT_FALSE(dialog->okButton()->isEnabled());
        pressOk(); // a disabled button does nothing
        EXPECT_FALSE(dialog->isAccepted());

        change();

        EXPECT_TRUE(dialog->okButton()->isEnabled());
    }
}

struct EntryCase
{
    // Sorted by edit name, so digitalStartEdit is filled before offsetEdit and toothEdit. In the
    // rows with two values, the one named in the refusal is thus not the one typed first.
    std::map<QString, QString> typed; // edit name -> text
    QString refusal;                  // empty: accepted
    QString refusedEdit;              // the edit that takes the focus
};

// The limits themselves are accepted: 20 passes and 25 doesn't, 550 passes and 549 doesn't. The
// last two rows fix the order of the checks: offset and tooth are each looked at before digital
// start.
TEST_F(ExpertDialogTest, okAcceptsTheRangesAndNamesTheFirstValueOutsideThem)
{
    const QString offsetRange = u"Please enter a number between -20 and 20."_s;
    const QString toothRange = u"Please enter a number between 10 and 80."_s;
    const QString rpmRange = u"Please enter an integer between 550 and 6900."_s;
    const EntryCase cases[] = {
        // The labels say -5 to 5 degrees; -20 to 20 is accepted.
        {{{kOffset, u"-10"_s}}, {}, {}},
        {{{kOffset, u"-20"_s}}, {}, {}},
        {{{kOffset, u"20"_s}}, {}, {}},
        {{{kOffset, u"25"_s}}, offsetRange, kOffset},
        {{{kOffset, u"-20.5"_s}}, offsetRange, kOffset},
        {{{kOffset, u"abc"_s}}, u"Please enter a number."_s, kOffset},
        {{{kTooth, u"10"_s}}, {}, {}},
        {{{kTooth, u"80"_s}}, {}, {}},
        {{{kTooth, u"9.5"_s}}, toothRange, kTooth},
        {{{kTooth, u"80.5"_s}}, toothRange, kTooth},
        {{{kDigitalStart, u"550"_s}}, {}, {}},
        {{{kDigitalStart, u"6900"_s}}, {}, {}},
        {{{kDigitalStart, u"549"_s}}, rpmRange, kDigitalStart},
        {{{kDigitalStart, u"6901"_s}}, rpmRange, kDigitalStart},
        {{{kDigitalStart, QString()}}, u"Please enter an integer."_s, kDigitalStart},
        // Several out of range: only the first is named.
        {{{kOffset, u"25"_s}, {kDigitalStart, u"1"_s}}, offsetRange, kOffset},
        {{{kTooth, u"5"_s}, {kDigitalStart, u"1"_s}}, toothRange, kTooth},
    };
    for (const EntryCase& c : cases) {
        // For a row with two values this names just the first by edit name, so both of those rows
        // show as "digitalStartEdit 1".
        SCOPED_TRACE(c.typed.begin()->first.toStdString() + " " +
                     c.typed.begin()->second.toStdString());
        open();
        for (const auto& [name, text] : c.typed)
            type(name, text);

        pressOk();

        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(dialog->isAccepted());
            EXPECT_TRUE(sink.messages.empty());
            // Values not typed must come back as they were opened: after offset 20 alone, tooth is
            // still 42.5 and digital start 1200.
            const ExpertValues back = dialog->values();
            const auto typed = [&](const QString& name) { return c.typed.count(name) != 0; };
            EXPECT_EQ(back.offset, typed(kOffset) ? c.typed.at(kOffset).toFloat() : opening.offset);
            EXPECT_EQ(back.tooth, typed(kTooth) ? c.typed.at(kTooth).toFloat() : opening.tooth);
            EXPECT_EQ(back.digitalStart, typed(kDigitalStart) ? c.typed.at(kDigitalStart).toInt()
                                                              : opening.digitalStart);
            continue;
        }
        EXPECT_FALSE(dialog->isAccepted());
        EXPECT_TRUE(dialog->isVisible()); // stays open
        EXPECT_EQ(sink.texts(), QStringList{c.refusal});
        // focusWidget() gives the child that last took the focus within the dialog, even when the
        // headless window isn't the active one.
        EXPECT_EQ(dialog->focusWidget(), edit(c.refusedEdit));
        // Nothing typed is set back.
        for (const auto& [name, text] : c.typed)
            EXPECT_EQ(edit(name)->text(), text) << name.toStdString();
    }
}

// Tooth 90 is above the limit of 80 while the other three entries are good; retyping the tooth
// alone must be enough for the next OK to take them all.
TEST_F(ExpertDialogTest, aRefusedOkCanBeCorrectedWithoutTypingTheRestAgain)
{
    type(kOffset, u"5"_s);
    type(kTooth, u"90"_s);
    type(kDigitalStart, u"3000"_s);
    dialog->alternativeProgramCheck()->click();
    pressOk();
    ASSERT_FALSE(dialog->isAccepted());

    type(kTooth, u"45"_s);
    pressOk();

    ASSERT_TRUE(dialog->isAccepted());
    EXPECT_EQ(dialog->values().offset, 5.0f);
    EXPECT_EQ(dialog->values().tooth, 45.0f);
    EXPECT_EQ(dialog->values().digitalStart, 3000);
    EXPECT_TRUE(dialog->values().alternativeProgram);
}

struct FileCase
{
    const char* what;
    QByteArray text;
    bool valid;
};

TEST_F(ExpertDialogTest, aCorrectionFileIsTakenOnlyWhenItsCountMatches)
{
    // Holds 501 points to match its count line, so the count is right and the size is what gets it
    // refused. The first numbers run from 0 to 500 * 30 = 15000, below the 16000 used in the
    // accepted file.
    QByteArray tooMany = "count = 501\n";
    for (int i = 0; i < 501; ++i)
        tooMany += QByteArray::number(i * 30) + " 1\n";
    // The accepted file has CRLF line ends; the next test's valid file has plain LF, so both forms
    // are covered.
    const FileCase cases[] = {
        {"count 3, three lines", "count = 3\r\n0 0\r\n8000 2\r\n16000 2.5\r\n", true},
        {"count 3, two lines", "count = 3\r\n0 0\r\n8000 2\r\n", false},
        {"count 3, four lines", "count = 3\n0 0\n8000 2\n16000 2.5\n16000 3\n", false},
        {"no count line", "0 0\n8000 2\n", false},
        {"no points", "count = 0\n", false},
        {"more points than a table holds", tooMany, false},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        const QString path = writeCorrection(u"chosen.cor"_s, c.text);

        dialog->selectCorrectionFile(path);

        EXPECT_EQ(sink.texts(), c.valid ? QStringList{} : QStringList{kInvalidFile});
        EXPECT_EQ(dialog->correctionEdit()->text(), c.valid ? path : QString());
        // A refused file doesn't block OK: choosing one counts as a change, and the dialog is
        // accepted without a correction.
        pressOk();
        ASSERT_TRUE(dialog->isAccepted());
        const ExpertValues back = dialog->values();
        EXPECT_EQ(back.correction.has_value(), c.valid);
        EXPECT_EQ(back.correctionPath, c.valid ? path : QString());
        if (c.valid) {
            EXPECT_EQ(*back.correction,
                      (std::vector<CurvePoint>{{0.0f, 0.0f}, {8000.0f, 2.0f}, {16000.0f, 2.5f}}));
        }
    }
}

TEST_F(ExpertDialogTest, anotherSelectForgetsTheEarlierFile)
{
    const QString valid = writeCorrection(u"valid.cor"_s, "count = 2\n0 1\n16000 1\n");
    const QString invalid = writeCorrection(u"invalid.cor"_s, "count = 2\n0 1\n");
    const std::pair<const char*, QString> seconds[] = {
        {"an invalid file", invalid},
        {"a cancelled file dialog", QString()},
        {"a file that does not open", folder() + u"missing.cor"_s},
    };
    for (const auto& [what, second] : seconds) {
        SCOPED_TRACE(what);
        open();
        dialog->selectCorrectionFile(valid);
        // The first choice must have been taken, or there would be nothing for the second to
        // forget.
        ASSERT_EQ(dialog->correctionEdit()->text(), valid);

        dialog->selectCorrectionFile(second);

        // Only an invalid file is worth a message; a file that does not open is not.
        EXPECT_EQ(sink.texts(), second == invalid ? QStringList{kInvalidFile} : QStringList{});
        EXPECT_TRUE(dialog->correctionEdit()->text().isEmpty());
        pressOk();
        EXPECT_FALSE(dialog->values().correction);
    }
}

TEST_F(ExpertDialogTest, cancelReturnsTheOpeningValues)
{
    const QString path = writeCorrection(u"chosen.cor"_s, "count = 2\n0 1\n16000 1\n");
    for (const bool refusedOkFirst : {false, true}) {
        SCOPED_TRACE(refusedOkFirst ? "after a refused OK" : "after changes");
        open();
        type(kOffset, u"10"_s);
        type(kTooth, u"20"_s);
        // 100 is below the limit of 550, so OK is refused at digital start, after offset 10 and
        // tooth 20 have passed their checks. Cancel must still give back the opening values for
        // those two.
        type(kDigitalStart, refusedOkFirst ? u"100"_s : u"2000"_s);
        dialog->alternativeProgramCheck()->click();
        dialog->selectCorrectionFile(path);
        if (refusedOkFirst) {
            pressOk();
            ASSERT_FALSE(dialog->isAccepted());
        }

        pressCancel();

        EXPECT_FALSE(dialog->isAccepted());
        EXPECT_FALSE(dialog->isVisible());
        const ExpertValues back = dialog->values();
        EXPECT_EQ(back.offset, opening.offset);
        EXPECT_EQ(back.tooth, opening.tooth);
        EXPECT_EQ(back.digitalStart, opening.digitalStart);
        EXPECT_EQ(back.alternativeProgram, opening.alternativeProgram);
        EXPECT_FALSE(back.correction);
        EXPECT_TRUE(back.correctionPath.isEmpty());
    }
}

} // namespace
