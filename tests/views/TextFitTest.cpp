// The guard against cut texts: every label, caption, check box, list entry
// and read-only edit of the windows and the message boxes shows its whole
// text, and every menu item has one, in every language.
#include "BenchPasswordDialog.h"
#include "BenchTexts.h"
#include "CompareDialog.h"
#include "DialogSink.h"
#include "ExpertDialogs.h"
#include "FileSaving.h"
#include "GetDataDialog.h"
#include "GetSettingsDialog.h"
#include "GridDialog.h"
#include "ImageTexts.h"
#include "LinkDialog.h"
#include "Ports.h"
#include "SendDialog.h"
#include "SessionTexts.h"
#include "WindowFixture.h"
#include "WindowTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>

#include "IconButton.h"

namespace {

QString Plain(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// Whether a text fits a room: tabs expanded as a label shows them, wrapped
// at word boundaries where the control wraps; a description when it does not.
QString Cut(const QFontMetrics& metrics, const QString& text, QSize room, bool wrap)
{
    if (text.isEmpty())
        return {};
    const int flags = Qt::TextExpandTabs | (wrap ? Qt::TextWordWrap : 0);
    const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, Plain(text));
    if (need.width() <= room.width() && need.height() <= room.height())
        return {};
    return QStringLiteral("\"%1\" needs %2 x %3 px, has %4 x %5")
        .arg(text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

// What of a widget's text does not fit its box ("" when all of it does).
QString Overflow(const QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    // Controls of one line are only measured across.
    auto across = [&](const QString& text, int room) {
        return Cut(metrics, text, {room, 100000}, false);
    };
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
        return Cut(metrics, label->text(), room.size() + QSize(0, 2), label->wordWrap());
    }
    if (const auto* icon = qobject_cast<const CIconButton*>(widget))
        // Centred right of the icon, which stands 6 px from the left edge.
        return across(icon->text(), icon->width() - icon->iconSize().width() - 12);
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return across(button->text(), button->width() - 6);
    if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
        const int indicator =
            check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) +
            check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
        // A check box two lines high wraps its text.
        const bool wraps = check->height() >= 2 * metrics.lineSpacing();
        return Cut(metrics, check->text(),
                   {check->width() - indicator, wraps ? check->height() : 100000}, wraps);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return across(group->title(), group->width() - 12);
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        const int arrow = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
        for (int i = 0; i < combo->count(); ++i)
            if (QString cut = across(combo->itemText(i), combo->width() - arrow - 8);
                !cut.isEmpty())
                return cut;
        return {};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit && edit->isReadOnly())
        return across(edit->text(), edit->width() - 6);
    return {};
}

// Every cut text under a window, named by widget class and object name.
QStringList CutTexts(const QWidget* root)
{
    QStringList cut;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        if (const QString overflow = Overflow(widget); !overflow.isEmpty())
            cut << QStringLiteral("%1 %2: %3")
                       .arg(QString::fromLatin1(widget->metaObject()->className()),
                            widget->objectName(), overflow);
    }
    return cut;
}

// The items of a menu and its submenus without a text, by their place
// ("Options > 3"); the menus the program fills as they open are opened.
QStringList UntitledItems(QMenu* menu, const QString& path)
{
    emit menu->aboutToShow();
    QStringList untitled;
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        const QAction* action = actions[i];
        if (action->isSeparator())
            continue;
        const QString place = path + QStringLiteral(" > ") +
                              (action->text().isEmpty() ? QString::number(i) : action->text());
        if (Plain(action->text()).trimmed().isEmpty())
            untitled << place;
        if (action->menu())
            untitled << UntitledItems(action->menu(), place);
    }
    return untitled;
}

// The controls of a dialog of fixed geometry that overlap another or stand
// out of the dialog, with where they are.
QStringList Overlaps(const QWidget& dialog)
{
    std::vector<const QWidget*> shown;
    for (const QWidget* widget : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isVisibleTo(&dialog))
            shown.push_back(widget);
    }
    const auto name = [](const QWidget* widget) {
        const QRect r = widget->geometry();
        return QStringLiteral("%1 at %2,%3 %4x%5")
            .arg(QString::fromLatin1(widget->metaObject()->className()))
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    QStringList found;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!dialog.rect().contains(shown[i]->geometry()))
            found << name(shown[i]) + QStringLiteral(" out of the dialog");
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                found << name(shown[i]) + QStringLiteral(" over ") + name(shown[j]);
        }
    }
    return found;
}

class TextFitTest : public WindowFixture
{
protected:
    void expectFits(const QWidget& shown, const char* name)
    {
        const QStringList cut = CutTexts(&shown);
        EXPECT_TRUE(cut.isEmpty()) << name << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    }
};

} // namespace

TEST_F(TextFitTest, everyTextFitsItsBoxInEveryLanguage)
{
    window->selectPort(kPortSimulated);
    // A project with the longest Project Info lines: both jets, shift delay, six curves.
    chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        window->setLanguage(language);
        expectFits(*window, "main window");

        int programmed = 0;
        CProgDlg send(window->linkContext(), sink, &programmed, window.get());
        expectFits(send, "send");
        const CGettingsDlg readBack(window->linkContext(), sink, window.get());
        expectFits(readBack, "read back");
        const CSettingsDlg unitSettings(window->linkContext(), sink, window.get());
        expectFits(unitSettings, "settings");
        const CGridDlg grid(project(), 0, language, window.get());
        expectFits(grid, "grid");
    }
    const CWarningDlg warning(window.get());
    expectFits(warning, "expert warning");
    const COffsetDlg expert(ExpertValuesOf(window->editor().project()),
                            window->editor().state().installation().correctionsFolder(), sink,
                            window.get());
    expectFits(expert, "expert");
}

// Project Info sets its two columns as a table, so no tab stop can let a long
// first column run into the second ("Programma Bassa Latenza Ritardo Cambio
// Abilitato"); its group grows to the table's width and stays on the band.
TEST_F(TextFitTest, projectInfoShowsBothColumnsWholeInEveryLanguage)
{
    chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
    const QLabel* info = nullptr;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("<table")))
            info = label;
    }
    ASSERT_NE(info, nullptr);
    const QWidget* pane = info->parentWidget();
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        window->setLanguage(language);
        const QSize need = info->sizeHint();
        EXPECT_LE(need.width(), info->width());
        EXPECT_LE(need.height(), info->height());
        EXPECT_LE(info->geometry().right(), pane->width());
    }
}

// The send dialog's status after a send, with the widest numbers a send
// gives: every register of the largest plan written, and all of them differing.
TEST_F(TextFitTest, theSendSummaryFitsTheSendDialogsStatusInEveryLanguage)
{
    window->selectPort(kPortSimulated);
    const SendSummary summaries[] = {
        {.writes = 1882, .elapsedMs = 120000, .verified = true},
        {.writes = 1882, .elapsedMs = 120000, .verified = false},
        {.writes = 1882, .elapsedMs = 120000, .verified = true, .differing = 1},
        {.writes = 1882, .elapsedMs = 120000, .verified = true, .differing = 1882},
    };
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        window->setLanguage(language);
        int programmed = 0;
        CProgDlg send(window->linkContext(), sink, &programmed, window.get());
        auto* status = send.findChild<QLabel*>(); // the dialog's one label
        ASSERT_TRUE(status);
        for (const SendSummary& summary : summaries) {
            status->setText(SendSummaryText(summary, language));
            expectFits(send, "send summary");
        }
        // A send of the changes says what it only assumes, with the day
        // when the unit was seen another day; a failed one what it wrote.
        const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
        for (const bool every : {false, true}) {
            for (const int written : {0, 1881}) {
                const ChangesSummary changes{.written = written,
                                             .elapsedMs = 120000,
                                             .verified = true,
                                             .assumed = 1882 - written,
                                             .checked = 1882,
                                             .everyRegister = every};
                status->setText(ChangesSummaryText(changes, yesterday, language));
                expectFits(send, "changes summary");
                // For a person to look at.
                if (!every && written > 0)
                    send.grab().save(
                        TestImagePath(QStringLiteral("send-changes-summary-%1.png").arg(language)));
            }
        }
        status->setText(LineTextsFor(language).notDonePartlyWritten.arg(1881).arg(1882));
        expectFits(send, "not done");
    }
}

// The send dialog of a bench (test mode) with the widest totals a day
// gives, the bench's password dialog and what the lock tells, in every language.
TEST_F(TextFitTest, theBenchsRowsAndTheLocksTextsFitInEveryLanguage)
{
    settings.installation.testMode = true;
    restart();
    window->selectPort(kPortSimulated);
    // A unit the window knows: the dialog has its row for sending everything too.
    chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
    UnitConfig unit;
    unit.motorNr = 215;
    workshop->simulated() = UnitSimulator(unit);
    ASSERT_TRUE(sendProject());
    *workshop->programmedCount() = 9999;
    workshop->benchTally() = {.programmed = 9999, .verified = 9999, .failed = 9999};
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        window->setLanguage(language);
        CProgDlg send(window->linkContext(), sink, workshop->programmedCount(), window.get());
        ASSERT_TRUE(send.everythingBox()->isVisibleTo(&send));
        expectFits(send, "bench send");
        EXPECT_TRUE(Overlaps(send).isEmpty())
            << Overlaps(send).join(QLatin1Char('\n')).toStdString();
        send.grab().save(TestImagePath(QStringLiteral("send-bench-%1.png").arg(language)));
        const BenchPasswordDialog ask(language, window.get());
        expectFits(ask, "bench password");
        EXPECT_TRUE(Overlaps(ask).isEmpty()) << Overlaps(ask).join(QLatin1Char('\n')).toStdString();
        const BenchTexts& t = BenchTextsFor(language);
        for (const QString& text : {t.projectLocked, t.noPassword, t.wrongPassword}) {
            const auto box =
                MakeMessageBox({text, MessageIcon::Information}, QMessageBox::Ok, window.get());
            box->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
            expectFits(*box, "bench message");
        }
    }
}

// The compare dialog, shown, as its layout takes effect only then: its status,
// buttons and every meaning in its table, before and after a compare with a
// unit that holds nothing of the project (every kind of register differs,
// the graph shows).
TEST_F(TextFitTest, theCompareDialogShowsItsWholeTextInEveryLanguage)
{
    window->selectPort(kPortSimulated);
    chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
    UnitConfig empty;
    empty.motorNr = 215;
    empty.curveCount = 6;
    empty.powerJets = 2;
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        window->setLanguage(language);
        workshop->simulated() = UnitSimulator(empty);
        CCompareDlg compare(window->linkContext(), sink, window.get());
        compare.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&compare));
        expectFits(compare, "compare");

        QSignalSpy finished(&compare, &LinkDialog::runFinished);
        compare.compare();
        ASSERT_TRUE(finished.wait(20000));
        ASSERT_FALSE(compare.graph()->isHidden());
        QCoreApplication::processEvents(); // the table's columns follow its new width
        expectFits(compare, "compared");
        const QTableWidget& table = *compare.table();
        const QFontMetrics metrics(table.font());
        QStringList cut;
        for (int row = 0; row < table.rowCount(); ++row) {
            const QString meaning = table.item(row, 3)->text();
            if (QString c = Cut(metrics, meaning, {table.columnWidth(3) - 8, 100000}, false);
                !c.isEmpty() && !cut.contains(c))
                cut << c;
        }
        EXPECT_TRUE(cut.isEmpty()) << cut.mid(0, 10).join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(TextFitTest, everyMenuItemHasATextInEveryLanguage)
{
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        window->setLanguage(language);
        QStringList untitled;
        for (QAction* title : window->menuBar()->actions()) {
            EXPECT_FALSE(Plain(title->text()).trimmed().isEmpty());
            untitled << UntitledItems(title->menu(), title->text());
        }
        EXPECT_TRUE(untitled.isEmpty()) << untitled.join(QLatin1Char('\n')).toStdString();
    }
}

// The longest messages the window builds, with long names in them: a file
// name without a blank or a dash is wider than a message box may grow.
TEST_F(TextFitTest, everyMessageBoxShowsItsWholeText)
{
    const QString path =
        QStringLiteral("/home/workshop/Documents/Quorvel/Projects/"
                       "Orvik_Trail_200_race_setup_for_the_2026_season/"
                       "curves_with_the_second_jet_and_shift_delay_for_the_long_track_day_in_the_"
                       "rain_after_the_new_exhaust_and_carburettor_jets.tbp");
    const QString device =
        QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        const LineTexts& line = LineTextsFor(language);
        const QString messages[] = {
            WindowCaptionsFor(language).unsavedQuestion.arg(QFileInfo(path).fileName()),
            SnippetsFor(language).files.notSaved.arg(path, SnippetsFor(language).files.noFolder),
            LinkFailureText(SessionKind::Send, LinkTransport::Serial, LinkFailure::LineLost,
                            line.wentAway.arg(device), language, line),
        };
        for (const QString& text : messages) {
            const auto box = MakeMessageBox({text, MessageIcon::Error},
                                            QMessageBox::Yes | QMessageBox::No, window.get());
            box->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
            expectFits(*box, "message box");
        }
    }
}
