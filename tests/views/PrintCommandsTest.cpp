/*
 * Drives the window's data grid, print previews, print dialog and PDF export, and checks what each
 * shows or writes. The menu commands block inside modal dialogs, so they run through
 * AnswerDialogs, whose timer inspects and closes each dialog from within the dialog's own event
 * loop. PDF export is called directly with a path, and its result is read back as text and as
 * messages in the sink. The tests share a saved project whose second curve is long enough to need
 * several pages.
 */
#include "PrintCommands.h"
#include "GridDialog.h"
#include "PdfText.h"
#include "PrintPage.h"
#include "SheetPreview.h"
#include "WindowFixture.h"

#include <functional>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <set>

namespace {

// Answers each modal dialog that opens while `command` runs, once; the
// answer must close it.
void AnswerDialogs(const std::function<void()>& command,
                   const std::function<void(QWidget*)>& answer)
{
    // Lets one command open several dialogs in turn, each answered once. A dialog is entered
    // before its answer runs, so a timer tick during a slow answer doesn't answer it again.
    std::set<QWidget*> answered;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !answered.insert(modal).second)
            return;
        // A failed ASSERT inside the answer returns only from the answer, not from the test, so
        // the dialog may still be open afterwards.
        answer(modal);
        // An answer that failed before closing its dialog must not leave the
        // command waiting for ever.
        if (QApplication::activeModalWidget() == modal) {
            ADD_FAILURE() << "the answer left " << modal->metaObject()->className() << " open";
            modal->close();
        }
    });
    // Must start before the command, which doesn't return until its dialogs are closed.
    timer.start();
    command();
}

// The window with curve 2 active: 500 points (three pages of the curve sheet).
class PrintCommandsTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        std::vector<CurvePoint> points;
        // Points lie 32 rpm apart, from 0 to 499 * 32 = 15968, and the advance rises by 0.01 from
        // 10.00 to 14.99, so neighbouring rows differ in print.
        for (int i = 0; i < 500; ++i)
            points.push_back({float(i * 32), 10.0f + 0.01f * float(i)});
        SetUpDocument(window->editor(), [&](Project& d) {
            d.curves[1].points = points;
            d.curves[1].limiter = window->editor().state().noneWord();
        });
        // Saving gives the project the name p.tbp, which the export test expects at the head of
        // the sheet.
        ASSERT_TRUE(window->saveProject(dir.filePath(QStringLiteral("p.tbp"))));
        window->editor().model().choose(ActivateCurve(1));
    }

    // Built from the editor at each call, so a page count made from it belongs to the project as
    // it is then.
    PrintedProject printed() const
    {
        const ProjectEditor& e = window->editor();
        return {e.project(), e.model().view(), e.state().projectName()};
    }

    // Finds the File menu by position, which holds in every language, but the item by its exact
    // text in the current one. A missing item records a failure and gives null.
    QAction* fileAction(const QString& text) const
    {
        const QMenu* file = window->menuBar()->actions().at(0)->menu();
        for (QAction* action : file->actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no File item " << text.toStdString();
        return nullptr;
    }
};

} // namespace

TEST_F(PrintCommandsTest, viewDataGridShowsTheActiveCurve)
{
    // Both the submenu and its item are found by position, so an item added before either of them
    // shifts these indices.
    QMenu* display = window->optionsMenu()->actions().at(1)->menu();
    QAction* grid = display->actions().at(6);
    ASSERT_TRUE(grid->isEnabled());
    QString title;
    QString cell;
    // The title and cell are copied out while the dialog is open, since it may no longer exist
    // once the command returns.
    AnswerDialogs([&] { grid->trigger(); },
                  [&](QWidget* modal) {
                      auto* dialog = qobject_cast<CGridDlg*>(modal);
                      ASSERT_TRUE(dialog);
                      title = dialog->windowTitle();
                      cell = dialog->table()->item(1, 1)->text();
                      dialog->accept();
                  });
    EXPECT_EQ(title, QStringLiteral("Quorvel DataGrid: data of curve 2"));
    // The first point's advance; the second point would read 10.01.
    EXPECT_EQ(cell, QStringLiteral("10.00"));
}

// The button and Print Project preview the project sheet; Print Curve the
// curve sheet with all its pages. Closing the preview prints nothing.
TEST_F(PrintCommandsTest, printCommandsPreviewTheirSheet)
{
    // Starts from some button so the pointer is never null; the ASSERT on the text below catches a
    // search that found nothing.
    auto* button = window->findChildren<QPushButton*>().at(0);
    for (QPushButton* candidate : window->findChildren<QPushButton*>()) {
        if (candidate->text() == QStringLiteral("Print\nProject"))
            button = candidate;
    }
    ASSERT_EQ(button->text(), QStringLiteral("Print\nProject"));
    EXPECT_TRUE(button->isEnabled());

    struct Case
    {
        std::function<void()> command;
        int pages;
    };
    // The project sheet's page counts are worked out here, before any command runs. The curve
    // sheet's 3 follows from the fixture's 500 points and changes with them.
    const Case cases[] = {
        {[&] { button->click(); }, SheetPageCount(printed(), PrintSheet::Project)},
        {[&] { fileAction(QStringLiteral("Print Project"))->trigger(); },
         SheetPageCount(printed(), PrintSheet::Project)},
        {[&] { fileAction(QStringLiteral("Print Curve"))->trigger(); }, 3},
    };
    for (const Case& c : cases) {
        int dialogs = 0;
        int pages = 0;
        AnswerDialogs(c.command, [&](QWidget* modal) {
            ++dialogs;
            auto* preview = qobject_cast<SheetPreviewDlg*>(modal);
            ASSERT_TRUE(preview);
            // Lays the sheet out now, so the page count doesn't depend on whether the preview has
            // been painted yet.
            preview->preview()->updatePreview();
            pages = preview->preview()->pageCount();
            preview->reject();
        });
        // A print dialog following the rejected preview would make this 2.
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(pages, c.pages);
    }
}

// Print... in the preview leads to the print dialog: every page, no
// selection, no output to a file.
TEST_F(PrintCommandsTest, printingAsksForThePrinterWithAllPagesOnly)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows asks for the printer in a dialog of its own, not in Qt's";
#endif
    bool asked = false;
    AnswerDialogs([&] { fileAction(QStringLiteral("Print Curve"))->trigger(); },
                  [&](QWidget* modal) {
                      // The preview comes first. Accepting it makes the same command open the
                      // print dialog, which a later timer tick passes to this answer again.
                      if (auto* preview = qobject_cast<SheetPreviewDlg*>(modal)) {
                          preview->accept();
                          return;
                      }
                      auto* dialog = qobject_cast<QPrintDialog*>(modal);
                      ASSERT_TRUE(dialog);
                      asked = true;
                      EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
                      EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
                      EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
                      EXPECT_EQ(dialog->printRange(), QAbstractPrintDialog::AllPages);
                      EXPECT_EQ(dialog->printer()->docName(),
                                QStringLiteral("Quorvel 1.0 - Printing Curve"));
                      // Rejected, so the test sends nothing to a printer.
                      dialog->reject();
                  });
    // Without this the test would pass if the print dialog never opened, as the checks above would
    // not run.
    EXPECT_TRUE(asked);
}

TEST_F(PrintCommandsTest, anUntitledProjectsSheetCarriesTheUntitledName)
{
    if (!PdfReaderAvailable())
        GTEST_SKIP() << kNoPdfReader;
    window->newProject(); // never saved
    // A new project has two curves, so index 1 is there to activate.
    window->editor().model().choose(ActivateCurve(1));
    const QString path = dir.filePath(QStringLiteral("untitled.pdf"));
    ExportSheetPdf(window.get(), window->editor(), sink, PrintSheet::Curve, path);
    const QString text = PdfText(path);
    // The space after the name shows that nothing is added to it, such as a mark for unsaved
    // changes.
    EXPECT_TRUE(text.startsWith(QStringLiteral("filename: Untitled.tbp "))) << text.toStdString();
}

// Export PDF writes the sheet in English whatever the window's language, and
// a file that cannot be written is reported, not half written.
TEST_F(PrintCommandsTest, exportPdfWritesTheSheetInEnglishInAnyLanguage)
{
    if (!PdfReaderAvailable())
        GTEST_SKIP() << kNoPdfReader;
    window->setLanguage(2);
    // The German items show that the language change took effect before the English sheet is
    // checked.
    ASSERT_TRUE(fileAction(QStringLiteral("Kurve als PDF exportieren...")));
    ASSERT_TRUE(fileAction(QStringLiteral("Projekt als PDF exportieren...")));
    const QString path = dir.filePath(QStringLiteral("curve.pdf"));
    ExportSheetPdf(window.get(), window->editor(), sink, PrintSheet::Curve, path);
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join(QLatin1Char('\n')).toStdString();
    const QString text = PdfText(path);
    EXPECT_TRUE(text.startsWith(QStringLiteral("filename: p.tbp Tooth: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" Curve 2 (limiter: none) ")));
    // The same three pages as in the preview of this curve.
    EXPECT_EQ(PdfWords(path).pages, 3);

    // Neither folder exists, so the file can't be created.
    const QString nowhere = dir.filePath(QStringLiteral("missing/folder/p.pdf"));
    ExportSheetPdf(window.get(), window->editor(), sink, PrintSheet::Project, nowhere);
    // The sink was empty after the first export, so this one message comes from the failed one.
    ASSERT_EQ(sink.messages.size(), 1u);
    // The message follows the window's language, unlike the sheet. Only its end is compared, as it
    // begins with the path.
    EXPECT_TRUE(sink.messages[0].text.endsWith(
        QStringLiteral(": der Ordner existiert nicht. Die Datei wurde nicht verändert.")))
        << sink.messages[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}
