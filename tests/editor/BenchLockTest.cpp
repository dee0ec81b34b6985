// A project locked for the bench: every way of changing it is refused in the
// model itself, the user told once an attempt, and only the bench's password
// unlocks it.
#include "BenchLock.h"
#include "BenchPassword.h"
#include "BenchTexts.h"
#include "EditorFixture.h"
#include "SettingsStore.h"

#include <functional>
#include <QCoreApplication>

namespace {

class BenchLockTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EnsureCoreApplication();
        EditorFixture::SetUp();
        qputenv("QUORVEL_SETTINGS_DIR", dir.filePath(QStringLiteral("settings")).toLocal8Bit());
        editor->files().newProject();
        editor->run(EngineCommands::byNumber(editor->engineSource(), 100));
    }
    void TearDown() override { qunsetenv("QUORVEL_SETTINGS_DIR"); }

    // The bench's password, with few rounds: the stored count is the one used.
    void setPassword(const QString& password)
    {
        OpenSettings(SettingsScope::Machine, QStringLiteral("quorvel"))
            ->setValue(QStringLiteral("BenchPassword"),
                       BenchPasswordHash(password, "bench salt", 3));
    }
    void lock()
    {
        setPassword(QStringLiteral("open sesame"));
        ASSERT_TRUE(editor->benchLock().lock());
        sink.clear();
    }
    // The program waits for the next input.
    static void nextInput() { QCoreApplication::processEvents(); }
    QStringList told() const { return sink.texts(); }
    QString locked() const { return BenchTextsFor(0).projectLocked; }
};

} // namespace

TEST_F(BenchLockTest, withoutAPasswordTheProjectCannotBeLockedAndTheUserIsToldHowOneIsSet)
{
    EXPECT_FALSE(editor->benchLock().lock());
    EXPECT_FALSE(editor->benchLock().isLocked());
    EXPECT_EQ(told(), QStringList{BenchTextsFor(0).noPassword});
    EXPECT_TRUE(told()[0].contains(QStringLiteral("quorvel-cli bench-password")));
    editor->run(OptionCommands::setCurveCount(2));
    EXPECT_EQ(editor->project().curve_count, 2);
}

// Each way the project changes, tried while locked: the project, its file
// name and its history stay, the user is told once, nothing is asked, a
// drag would end.
TEST_F(BenchLockTest, everyWayOfChangingTheProjectIsRefusedWhileLocked)
{
    const QString file = dir.filePath(QStringLiteral("other.tbp"));
    WriteFile(file, "motornr = 80\r\ncurve_count = 2\r\n");
    const QString foreign = dir.filePath(QStringLiteral("foreign.tbp"));
    WriteFile(foreign, "curve_count = 6\r\nmotornr = 999\r\n");
    const QString curve = dir.filePath(QStringLiteral("c.cuv"));
    WriteFile(curve, "count = 2 none\r\n0 9\r\n16000 9\r\n");
    editor->run(OptionCommands::setCurveCount(2));
    editor->run(OptionCommands::setCurveCount(6));
    editor->model().undo();
    sink.answer = true;
    struct Case
    {
        const char* what;
        std::function<void(ProjectEditor&)> attempt;
    };
    const Case cases[] = {
        {"a command", [](ProjectEditor& e) { e.run(OptionCommands::setCurveCount(6)); }},
        {"undo", [](ProjectEditor& e) { e.model().undo(); }},
        {"redo", [](ProjectEditor& e) { e.model().redo(); }},
        {"new project", [](ProjectEditor& e) { e.files().newProject(); }},
        {"an engine picked in the list",
         [](ProjectEditor& e) { e.files().newProjectFor(QStringLiteral("Twin 80")); }},
        {"an engine by name",
         [](ProjectEditor& e) { e.SelectEngineByName(QStringLiteral("B-150")); }},
        {"a brand chosen",
         [](ProjectEditor& e) { EXPECT_FALSE(e.offerBrand(QStringLiteral("Beta"))); }},
        {"a project opened", [&](ProjectEditor& e) { e.files().open(file); }},
        {"a file of another engine", [&](ProjectEditor& e) { e.files().open(foreign); }},
        {"a curve opened", [&](ProjectEditor& e) { EXPECT_FALSE(e.files().openCurve(curve)); }},
        {"the standard options",
         [](ProjectEditor& e) { EXPECT_FALSE(e.files().setAsStandardOptions()); }},
    };
    lock();
    const Project project = editor->project();
    const QString fileName = editor->state().fileName();
    const int steps = editor->model().undoStack().count();
    const int index = editor->model().undoStack().index();
    const QStringList engines = editor->lists().engines().items;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.clear();
        const int resets = editingResets;
        c.attempt(*editor);
        EXPECT_EQ(editor->project(), project);
        EXPECT_EQ(editor->state().fileName(), fileName);
        EXPECT_EQ(editor->model().undoStack().count(), steps);
        EXPECT_EQ(editor->model().undoStack().index(), index);
        EXPECT_EQ(editor->lists().engines().items, engines);
        EXPECT_EQ(told(), QStringList{locked()});
        EXPECT_TRUE(sink.questions.empty());
        EXPECT_GT(editingResets, resets);
        nextInput();
    }
    EXPECT_FALSE(QFile::exists(installation.standardOptionsFile()));
}

// An input that tries several changes (a drag, a command that runs
// another) is one attempt: told once; the next input is told again.
TEST_F(BenchLockTest, theRefusalsOfOneInputAreToldOnce)
{
    lock();
    editor->run(OptionCommands::setCurveCount(2));
    editor->run(OptionCommands::setCurveCount(6));
    editor->files().newProject();
    EXPECT_EQ(told(), QStringList{locked()});
    nextInput();
    editor->run(OptionCommands::setCurveCount(2));
    EXPECT_EQ(told(), (QStringList{locked(), locked()}));
}

// The language and the view are no change of the project: they follow the
// user while it is locked, and a save keeps it in a file.
TEST_F(BenchLockTest, theViewTheLanguageAndSavingStayFree)
{
    lock();
    editor->ApplyLanguage(1);
    EXPECT_EQ(editor->project().curves[0].limiter, editor->state().noneWord());
    editor->model().choose([](ProjectView& view, const Project&) { view.active_curve = 0; });
    EXPECT_TRUE(editor->files().save(dir.filePath(QStringLiteral("kept.tbp"))));
    EXPECT_FALSE(editor->model().isModified());
    EXPECT_TRUE(told().isEmpty()) << told().join(QLatin1Char('|')).toStdString();
}

TEST_F(BenchLockTest, onlyTheBenchsPasswordUnlocks)
{
    lock();
    for (const char* wrong : {"", "Open sesame", "open sesame "}) {
        SCOPED_TRACE(wrong);
        sink.clear();
        EXPECT_FALSE(editor->benchLock().unlock(QString::fromUtf8(wrong)));
        EXPECT_EQ(told(), QStringList{BenchTextsFor(0).wrongPassword});
        EXPECT_TRUE(editor->benchLock().isLocked());
    }
    EXPECT_TRUE(editor->benchLock().unlock(QStringLiteral("open sesame")));
    EXPECT_FALSE(editor->benchLock().isLocked());
    sink.clear();
    editor->run(OptionCommands::setCurveCount(2));
    EXPECT_EQ(editor->project().curve_count, 2);
    EXPECT_TRUE(told().isEmpty());
}

// Told in the user's language.
TEST_F(BenchLockTest, theRefusalSpeaksTheUsersLanguage)
{
    lock();
    editor->ApplyLanguage(2);
    editor->run(OptionCommands::setCurveCount(2));
    EXPECT_EQ(told(), QStringList{BenchTextsFor(2).projectLocked});
}
