// A file named on quorvel's command line opens as File > Open opens it: the
// same project, the same curve, the same messages.
#include "StartFile.h"
#include "WindowFixture.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

namespace {

class StartFileTest : public WindowFixture
{
protected:
    // Chooses `path` in File > `command`'s file dialog: types it as the file
    // name and clicks Open. Whether the dialog's name field has the focus yet
    // depends on when the window system activates the dialog, so the name is
    // typed into the field itself; QFileDialog::selectFile() leaves a focused
    // field alone. Any other window, or a dialog that does not take the file,
    // fails the test and is closed, so that the command always returns.
    void openThroughMenu(const QString& command, const QString& path)
    {
        QAction* action = nullptr;
        const QMenu* file = window->menuBar()->actions().at(0)->menu();
        for (QAction* candidate : file->actions()) {
            if (candidate->text() == command)
                action = candidate;
        }
        ASSERT_NE(action, nullptr) << command.toStdString();
        QFileDialog* answered = nullptr;
        bool opening = false;
        QTimer chooser;
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* name =
                dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (name && !answered) {
                answered = dialog;
                name->setText(path);
                // Queued: QFileDialog checks the choice in its accept(), as for a
                // click on Open, and may tell why not in a message box, which
                // must not run inside this timer's slot.
                QMetaObject::invokeMethod(
                    dialog,
                    [dialog, &opening] {
                        opening = true;
                        static_cast<QDialog*>(dialog)->accept();
                    },
                    Qt::QueuedConnection);
                return;
            }
            if (!opening)
                return; // the click on Open is on its way
            const auto* box = qobject_cast<QMessageBox*>(modal);
            ADD_FAILURE() << "left open while choosing " << path.toStdString() << ": "
                          << modal->metaObject()->className() << " \""
                          << modal->windowTitle().toStdString() << "\" "
                          << (box ? box->text().toStdString() : std::string());
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            else
                modal->close();
        });
        chooser.start(10);
        action->trigger();
        EXPECT_NE(answered, nullptr) << command.toStdString() << " opened no file dialog";
    }

    // What the user saw and what the window holds afterwards.
    struct Outcome
    {
        QStringList texts;
        std::vector<MessageIcon> icons;
        QString caption;
        QString engine;
        std::vector<CurvePoint> activePoints;
        QString activeLimiter;
    };
    Outcome outcome()
    {
        Outcome o;
        o.texts = sink.texts();
        for (const Message& m : sink.messages)
            o.icons.push_back(m.icon);
        o.caption = window->windowTitle();
        o.engine = project().engine_name;
        const IgnitionCurve& active =
            project().curves[std::size_t(window->editor().model().activeCurve())];
        o.activePoints = active.points;
        o.activeLimiter = active.limiter;
        return o;
    }
    // The state both routes start from: a fresh project, nothing said yet.
    void restart()
    {
        sink.threeWayAnswer = MessageSink::Answer::No;
        window->newProject();
        sink.clear();
    }

    // A project of Santerra's Dune 350 with a changed limiter, and its first curve.
    void saveExamples()
    {
        chooseEngine(QStringLiteral("Santerra"), QStringLiteral("Dune 350"));
        window->apply([this] {
            window->editor().run(
                CurveCommands::stepLimiter(0, -1, window->editor().state().noneWord()));
            SetUpDocument(window->editor(), [&](Project& d) {
                d.curves[0].points = {{0, 4}, {5000, 22}, {16000, 26}};
            });
        });
        ASSERT_TRUE(window->saveProject(docs() + QStringLiteral("dune.tbp")));
        window->saveCurve(docs() + QStringLiteral("bend.cuv"));
        saved = project();
        restart();
    }

    Project saved;
};

void ExpectSameOutcome(const auto& menu, const auto& argument, const char* what)
{
    EXPECT_EQ(argument.texts, menu.texts) << what;
    EXPECT_EQ(argument.icons, menu.icons) << what;
    EXPECT_EQ(argument.caption, menu.caption) << what;
    EXPECT_EQ(argument.engine, menu.engine) << what;
    EXPECT_EQ(argument.activePoints, menu.activePoints) << what;
    EXPECT_EQ(argument.activeLimiter, menu.activeLimiter) << what;
}

// Runs with the current folder moved, as a shell in another folder would.
class CurrentFolder
{
public:
    explicit CurrentFolder(const QString& folder) : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(QDir().mkpath(folder) && QDir::setCurrent(folder)) << folder.toStdString();
    }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

} // namespace

TEST_F(StartFileTest, aProjectArgumentOpensTheProject)
{
    saveExamples();
    {
        const CurrentFolder inDocs(docs());
        OpenStartFile(*window, sink, QStringLiteral("dune.tbp"), {});
    }
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Quorvel 1.0 - dune.tbp")))
        << window->windowTitle().toStdString();
    EXPECT_FALSE(window->editor().model().isModified());
    EXPECT_EQ(project().engine_name, QStringLiteral("Dune 350"));
    EXPECT_EQ(project().curve_count, saved.curve_count);
    for (int k = 0; k < saved.curve_count; ++k) {
        EXPECT_EQ(project().curves[std::size_t(k)].points, saved.curves[std::size_t(k)].points)
            << k;
        EXPECT_EQ(project().curves[std::size_t(k)].limiter, saved.curves[std::size_t(k)].limiter)
            << k;
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join(u'\n').toStdString();
}

TEST_F(StartFileTest, goodAndBadFilesSayWhatFileOpenSays)
{
    saveExamples();
    WriteFile(docs() + QStringLiteral("alien.tbp"), "motornr = 999\r\ncurve_count = 2\r\n");
    WriteFile(docs() + QStringLiteral("short.cuv"), "0 5.00\r\n16000 20.00\r\n");
    WriteFile(docs() + QStringLiteral("capital.CUV"),
              ReadFile(docs() + QStringLiteral("bend.cuv")));
    const MenuTexts& menu = MenuTextsFor(0);
    struct Case
    {
        const char* file;
        QString command;
        bool told; // a message comes either way
    };
    const Case cases[] = {
        {"dune.tbp", menu.openProject, false}, {"bend.cuv", menu.openCurve, true},
        {"capital.CUV", menu.openCurve, true}, {"alien.tbp", menu.openProject, true},
        {"short.cuv", menu.openCurve, true},
    };
    for (const Case& c : cases) {
        const QString path = docs() + QString::fromLatin1(c.file);
        restart();
        openThroughMenu(c.command, path);
        const Outcome throughMenu = outcome();
        restart();
        OpenStartFile(*window, sink, path, {});
        ExpectSameOutcome(throughMenu, outcome(), c.file);
        EXPECT_EQ(!throughMenu.texts.isEmpty(), c.told) << c.file;
    }
}

// A file that is not there cannot be chosen in the dialog; File > Open is
// then the command with the name the dialog would have handed over.
TEST_F(StartFileTest, aMissingFileIsToldAsFileOpenTellsIt)
{
    for (const char* name : {"gone.tbp", "gone.cuv"}) {
        const bool curve = QString::fromLatin1(name).endsWith(QLatin1String(".cuv"));
        const QString absolute = docs() + QString::fromLatin1(name);
        restart();
        curve ? window->openCurve(absolute) : window->openProject(absolute);
        const Outcome throughMenu = outcome();
        restart();
        {
            const CurrentFolder inDocs(docs());
            OpenStartFile(*window, sink, QString::fromLatin1(name), {});
        }
        ExpectSameOutcome(throughMenu, outcome(), name);
        ASSERT_EQ(throughMenu.texts.size(), 1) << name;
        EXPECT_TRUE(throughMenu.texts[0].contains(QDir::toNativeSeparators(absolute))) << name;
    }
}

TEST_F(StartFileTest, surplusFilesAreRefusedOnceAndTheFirstOpens)
{
    saveExamples();
    OpenStartFile(*window, sink, docs() + QStringLiteral("dune.tbp"),
                  {QStringLiteral("b.tbp"), QStringLiteral("c.cuv")});
    EXPECT_EQ(project().engine_name, QStringLiteral("Dune 350"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              QStringLiteral("Quorvel opens one file at a time; not opened: b.tbp, c.cuv"));
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Warning);

    // The window's language speaks.
    window->setLanguage(2);
    sink.clear();
    OpenStartFile(*window, sink, QString(), {QStringLiteral("b.tbp")});
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral(
                                "Quorvel öffnet eine Datei auf einmal; nicht geöffnet: b.tbp")});
}
