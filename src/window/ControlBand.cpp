/*
 * Builds the band of controls above the graph and keeps it in step with the project. The
 * constructor makes the controls once; place() then chooses between one row and a wrapped layout
 * whenever the surface is resized or Project Info changes its width. Editing handlers pass their
 * command to run(), which reports it with commandRun, while work for the window leaves as signals
 * of its own. In the other direction refresh() copies values from the project and the model into
 * the controls, and applyCaptions() writes the words of the current language.
 */
#include "ControlBand.h"

#include "CurvePoint.h"
#include "DialogUnits.h"
#include "FixedTexts.h"
#include "GraphPainter.h"
#include "GraphWidget.h"
#include "IconButton.h"
#include "Icons.h"
#include "LowButtonStyle.h"
#include "SpinArrows.h"
#include "WindowTexts.h"

#include <cmath>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Where the limiter arrows of the six curve rows stand.
constexpr std::array<int, 6> kSpinY = {27, 36, 46, 56, 66, 76};
// The groups' height (the Curve Control group's adjust row made it taller)
// and the Project Info group's width.
constexpr int kGroupHeight = 107;
// The least width, in dialog units: showProjectInfo() makes m_infoWidth larger where the text
// needs it.
constexpr int kInfoWidth = 236;

QLabel* Label(const QString& text, const QRect& geometry, QWidget* parent,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// For values that are changed by the arrows beside them; without focus, the Tab key passes the box
// by.
QLineEdit* ReadOnlyEdit(const QRect& geometry, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

// Between the Active and Visible check boxes, as high as a row.
std::array<QRect, kCurveCount> ColourSquares()
{
    std::array<QRect, kCurveCount> squares;
    for (int k = 0; k < kCurveCount; ++k) {
        // The same row position as in buildCurveRow(), so the two must change together: k = 2
        // gives y = 48. The width is taken from the height because a dialog unit differs in pixels
        // across and down.
        const QRect row = Dlu(29, 28 + 10 * k, 8, 8);
        squares[std::size_t(k)] = QRect(row.topLeft(), QSize(row.height(), row.height()));
    }
    return squares;
}

// The controls' pane: transparent but for the curve rows' colour squares,
// which scroll with their rows.
class BandPane : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintColourSquares(painter, ColourSquares());
    }
};

} // namespace

ControlBand::ControlBand(ProjectEditor& editor, QWidget* surface)
    : QObject(surface), m_editor(editor), m_scroll(new QScrollArea(surface))
{
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pane = new BandPane(m_scroll->viewport());
    // Set before build(), which already places Project Info by this width.
    m_infoWidth = Dlu(0, 0, kInfoWidth, 0).width();
    build(m_pane);
    // Made after the buttons, so that it goes after them too.
    auto* lowStyle = new LowButtonStyle;
    // setStyle() does not make a widget the owner of the style, so the pane has to own it.
    lowStyle->setParent(m_pane);
    // Compared in pixels. Buttons up to 8 units high get the style; the icon buttons, at 23 units,
    // keep theirs.
    const int low = Dlu(0, 0, 0, 8).height();
    for (QPushButton* button : m_pane->findChildren<QPushButton*>())
        if (button->height() <= low)
            button->setStyle(lowStyle);
    m_pane->resize(size());
    // setWidget() switches on the pane's autoFillBackground, so it can be switched off only after
    // this call.
    m_scroll->setWidget(m_pane);
    // The surface's background shows through, as if the controls stood on it.
    m_pane->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    // The band is a plain QObject and gets no resize events itself, so it watches those of the
    // surface. The call after this places it at the size the surface has now.
    surface->installEventFilter(this);
    place(surface->size());
}

// Only listens: the base returns false, so the surface still handles its own resize.
bool ControlBand::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        place(static_cast<QResizeEvent*>(event)->size());
    return QObject::eventFilter(watched, event);
}

// Settles the layout for a surface of this size, then sizes the pane and the scroll area and
// reports where the graph may start. The size is kept so that showProjectInfo() can ask for a new
// layout without a resize.
void ControlBand::place(QSize surface)
{
    m_surface = surface;
    const int surfaceWidth = surface.width();
    // Wrapped only where the graph keeps a usable height below: a graph too
    // low to draw in is worse than Project Info scrolled out of view.
    const int graphLeft = surface.height() - wrappedSize().height() - 5;
    // Must be settled before the calls below, since placeProjectInfo() and size() both read it.
    m_wrapped = surfaceWidth < rowSize().width() && graphLeft >= GraphWidget::kLeastPlotHeight;
    placeProjectInfo();
    m_pane->resize(size());
    // A pane wider than the surface gets a horizontal scroll bar. Its height is added to the band,
    // or it would cover the lowest controls: a pane of 800 px in a surface of 600 px makes the
    // band one bar higher.
    const bool narrow = surfaceWidth < size().width();
    const int bar = narrow ? m_scroll->horizontalScrollBar()->sizeHint().height() : 0;
    const int height = size().height() + bar;
    m_scroll->setGeometry(0, 0, surfaceWidth, height);
    // The graph's read-out starts 3 px above its frame, 2 px below the band.
    const int top = height + 5;
    // Reported on a change only, so dragging the window wider does not move the graph at each
    // step.
    if (top != m_graphTop) {
        m_graphTop = top;
        emit graphTopChanged(top);
    }
}

// Qt's default tab order follows the order in which widgets are made, so changing these calls also
// changes the way the Tab key goes.
void ControlBand::build(QWidget* band)
{
    buildCurveRows(band);
    buildButtons(band);
    buildPowerJets(band);
    buildShiftDelay(band);
    buildProjectInfo(band);
}

void ControlBand::buildCurveRows(QWidget* parent)
{
    auto* group = captioned(new QGroupBox(parent), &WindowCaptions::curveControl);
    group->setGeometry(Dlu(7, 3, 121, kGroupHeight));
    // The controls are siblings of the group box, not its children. It is lowered so that it does
    // not cover them, and disabling it would not disable them, which is why enableControls() works
    // from lists.
    group->lower();
    // The labels are made empty; their words come from the caption member in applyCaptions().
    const auto label = [&](QString WindowCaptions::*text, const QRect& rect, Qt::Alignment a) {
        captioned(Label(QString(), rect, parent, a), text);
    };
    label(&WindowCaptions::visibleTitle, Dlu(18, 11, 35, 8), Qt::AlignRight);
    label(&WindowCaptions::activeTitle, Dlu(12, 18, 27, 8), Qt::AlignLeft);
    label(&WindowCaptions::copyTitle, Dlu(40, 18, 40, 8), Qt::AlignHCenter);
    label(&WindowCaptions::resetTitle, Dlu(64, 11, 31, 8), Qt::AlignHCenter);
    label(&WindowCaptions::revLimiterTitle, Dlu(76, 18, 47, 8), Qt::AlignRight);
    for (int k = 0; k < kCurveCount; ++k)
        buildCurveRow(parent, k);
    buildAdjust(parent);
}

void ControlBand::buildCurveRow(QWidget* parent, int k)
{
    const auto i = std::size_t(k);
    // Row k = 2 is labelled "3:" and stands at y = 48.
    const int y = 28 + 10 * k;
    QLabel* number = Label(QStringLiteral("%1:").arg(k + 1), Dlu(10, y, 8, 8), parent);

    m_active[i] = new QCheckBox(parent);
    m_active[i]->setGeometry(Dlu(19, y, 8, 8));
    // clicked is not emitted by setChecked(), so refresh() can set the boxes without running a
    // command. A click on the active row's box unticks it, and the next refresh() sets it from the
    // model again.
    connect(m_active[i], &QCheckBox::clicked, this,
            [this, k] { run([&] { m_editor.model().choose(ActivateCurve(k)); }); });

    m_visible[i] = new QCheckBox(parent);
    m_visible[i]->setGeometry(Dlu(40, y, 8, 8));
    connect(m_visible[i], &QCheckBox::clicked, this,
            [this, k] { run([&] { m_editor.model().choose(ToggleVisible(k)); }); });

    m_copyButtons[i] = new QPushButton(parent);
    m_copyButtons[i]->setGeometry(Dlu(55, y, 9, 8));
    // The active curve is read at the click, not when the button is made.
    connect(m_copyButtons[i], &QPushButton::clicked, this, [this, k] {
        run([&] { m_editor.run(CurveCommands::copy(m_editor.model().activeCurve(), k)); });
    });

    m_resetButtons[i] = new QPushButton(parent);
    m_resetButtons[i]->setGeometry(Dlu(72, y, 9, 8));
    // The word for no limiter is also fetched at the click, so it follows a change of language.
    connect(m_resetButtons[i], &QPushButton::clicked, this, [this, k] {
        run([&] { m_editor.run(CurveCommands::reset(k, m_editor.state().noneWord())); });
    });

    m_limiterSpins[i] = new SpinArrows(parent);
    // The arrows are higher than the 8 units of a row, so they start above it: at 27 for the row
    // at 28, at 36 for the row at 38.
    m_limiterSpins[i]->setGeometry(Dlu(89, kSpinY[i], 8, k == 4 ? 11 : 10));
    connect(m_limiterSpins[i], &SpinArrows::stepped, this, [this, k](int delta) {
        run([&] {
            m_editor.run(CurveCommands::stepLimiter(k, delta, m_editor.state().noneWord()));
        });
    });

    // From the arrows to the group's edge: "Nessuno" is the widest word.
    m_limiterLabels[i] = Label(QString(), Dlu(98, y, 29, 8), parent);
    // What enableControls() greys in a row that cannot be used; the copy and reset buttons are not
    // in this list.
    m_rowControls[i] = {number, m_active[i], m_visible[i], m_limiterSpins[i]};
}

void ControlBand::buildAdjust(QWidget* parent)
{
    // "Adjust Active Curve:" takes a row of its own above its buttons: no
    // language's words fit left of them.
    captioned(Label(QString(), Dlu(10, 87, 115, 8), parent), &WindowCaptions::adjustLabel);
    constexpr int kAdjustY = 97;
    auto* plus = new QPushButton(QStringLiteral("+"), parent);
    plus->setGeometry(Dlu(55, kAdjustY + 2, 9, 8));
    // Sends only the direction. The amount stays in the edit, where adjustAmount() reads and
    // checks it.
    connect(plus, &QPushButton::clicked, this, [this] { emit adjustRequested(+1); });
    auto* minus = new QPushButton(QStringLiteral("-"), parent);
    minus->setGeometry(Dlu(72, kAdjustY + 2, 9, 8));
    connect(minus, &QPushButton::clicked, this, [this] { emit adjustRequested(-1); });
    // Unlike the other edits this one is typed in, and refresh() leaves it alone, so the amount
    // stays for the next click.
    m_adjust = new QLineEdit(QStringLiteral("0.0"), parent);
    m_adjust->setGeometry(Dlu(89, kAdjustY, 28, 12));
    m_adjust->setAlignment(Qt::AlignRight);
    Label(Fixed().adjustUnit, Dlu(119, kAdjustY + 1, 8, 8), parent);
}

void ControlBand::buildButtons(QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    // The box ends at 3 + 54 = 57, where the two groups below it begin. Their height of 107 - 54 =
    // 53 takes them to 110, level with the foot of Curve Control.
    group->setGeometry(Dlu(130, 3, 240, 54));
    group->lower();
    using Signal = void (ControlBand::*)();
    const auto link = [this](LinkAction action) { emit linkRequested(action); };
    struct Button
    {
        QRect geometry;
        int icon;
        QString WindowCaptions::*caption;
        std::function<void()> clicked;
    };
    // Makes a handler that emits the given signal. It captures by value, because the handlers live
    // on in the connections after this function has returned.
    const auto signal = [this](Signal s) { return [this, s] { emit(this->*s)(); }; };
    const Button buttons[] = {
        // The upper row as wide as the lower: "Impostazioni" needs it.
        {Dlu(131, 9, 79, 23), 172, &WindowCaptions::getSettings,
         [link] { link(LinkAction::Settings); }},
        {Dlu(210, 9, 79, 23), 177, &WindowCaptions::sendData, [link] { link(LinkAction::Send); }},
        {Dlu(289, 9, 79, 23), 171, &WindowCaptions::getData,
         [link] { link(LinkAction::ReadBack); }},
        {Dlu(131, 32, 79, 23), 174, &WindowCaptions::openProject,
         signal(&ControlBand::openProjectRequested)},
        {Dlu(210, 32, 79, 23), 176, &WindowCaptions::saveProject,
         signal(&ControlBand::saveProjectRequested)},
        {Dlu(289, 32, 79, 23), 175, &WindowCaptions::printProject,
         signal(&ControlBand::printProjectRequested)},
    };
    for (const Button& b : buttons) {
        auto* button = captioned(new CIconButton(parent), b.caption);
        button->setGeometry(b.geometry);
        button->setIcon(QuorvelIcon(b.icon));
        button->setIconSize(QSize(32, 32));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, b.clicked);
    }
}

void ControlBand::buildPowerJets(QWidget* parent)
{
    auto* group = captioned(new QGroupBox(parent), &WindowCaptions::dorodOraGroup);
    group->setGeometry(Dlu(130, 57, 174, kGroupHeight - 54));
    group->lower();
    m_jetSwitches.push_back(group);
    // The dividers are disabled buttons used as upright bars; at 24 and 32 units they are too high
    // for the low style.
    for (const QRect& rect : {Dlu(170, 73, 6, 24), Dlu(213, 65, 6, 32), Dlu(257, 73, 6, 24)}) {
        auto* divider = new QPushButton(parent);
        divider->setGeometry(rect);
        divider->setEnabled(false);
        divider->setObjectName(QStringLiteral("divider"));
    }
    for (const JetLayout& j :
         {JetLayout{1, 132, 158, 132, 176, 187}, JetLayout{2, 219, 245, 219, 263, 273}})
        buildJet(parent, j);
}

void ControlBand::buildJet(QWidget* parent, const JetLayout& j)
{
    // Jets are numbered from 1, the arrays from 0.
    auto& controls = m_jetControls[std::size_t(j.jet - 1)];
    auto* resetAll = captioned(new QPushButton(parent), &WindowCaptions::jetReset);
    resetAll->setGeometry(Dlu(j.x, 65, 31, 8));
    // The handlers copy the jet's number, since `j` refers to a temporary of the loop in
    // buildPowerJets().
    connect(resetAll, &QPushButton::clicked, this,
            [this, jet = j.jet] { run([&] { m_editor.run(OptionCommands::resetJet(jet)); }); });

    auto* check = new QCheckBox(QString::number(j.jet), parent);
    check->setGeometry(Dlu(j.x + 31, 65, 20, 8));
    (j.jet == 1 ? m_jet1 : m_jet2) = check;
    // Listed with the group and not with the jet's own controls, so the switch can stay usable
    // while those are greyed.
    m_jetSwitches.push_back(check);
    connect(check, &QCheckBox::clicked, this, [this, jet = j.jet] {
        run([&] {
            jet == 1 ? m_editor.run(OptionCommands::toggleJet(1))
                     : m_editor.run(OptionCommands::toggleJet(2));
        });
    });

    auto* resetB = captioned(new QPushButton(parent), &WindowCaptions::jetReset);
    resetB->setGeometry(Dlu(j.x + 51, 65, 30, 8));
    connect(resetB, &QPushButton::clicked, this, [this, jet = j.jet] {
        run([&] { m_editor.run(OptionCommands::resetJetWindowB(jet)); });
    });
    // This assignment replaces the list, so it must come before the loop that appends the arrows.
    controls = {resetAll, resetB};

    auto& edits = j.jet == 1 ? m_v : m_w;
    // Both tables run down the first column and then down the second: 0 and 1 are at editX, 2 and
    // 3 at editBX. refresh() shows p.v[which] or p.w[which] in the same box and stepJetValue()
    // gets the same index, so the order must stay the same in all of them.
    const QRect editRects[] = {Dlu(j.editX, 73, 26, 12), Dlu(j.editX, 85, 26, 12),
                               Dlu(j.editBX, 73, 26, 12), Dlu(j.editBX, 85, 26, 12)};
    const QRect spinRects[] = {Dlu(j.spinX, 73, 11, 12), Dlu(j.spinX, 85, 11, 12),
                               Dlu(j.spinBX, 73, 11, 12), Dlu(j.spinBX, 85, 11, 12)};
    for (int which = 0; which < 4; ++which) {
        const auto i = std::size_t(which);
        edits[i] = ReadOnlyEdit(editRects[which], parent);
        auto* spin = new SpinArrows(parent);
        spin->setGeometry(spinRects[which]);
        controls.push_back(spin);
        m_jetSpins[std::size_t(j.jet - 1)][i] = spin;
        connect(spin, &SpinArrows::stepped, this, [this, jet = j.jet, which](int delta) {
            run([&] { m_editor.run(OptionCommands::stepJetValue(jet, which, delta)); });
        });
    }
}

void ControlBand::buildShiftDelay(QWidget* parent)
{
    auto* group = captioned(new QGroupBox(parent), &WindowCaptions::shiftDelayGroup);
    group->setGeometry(Dlu(305, 57, 65, kGroupHeight - 54));
    group->lower();
    m_gearTimeSpin = new SpinArrows(parent);
    m_gearTimeSpin->setGeometry(Dlu(313, 75, 11, 12));
    connect(m_gearTimeSpin, &SpinArrows::stepped, this,
            [this](int delta) { run([&] { m_editor.run(OptionCommands::stepGearTime(delta)); }); });
    m_gearTime = ReadOnlyEdit(Dlu(323, 75, 27, 13), parent);
    QLabel* unit = Label(Fixed().gearTimeUnit, Dlu(352, 77, 11, 9), parent);
    m_shiftText = Label(QString(), Dlu(306, 89, 61, 8), parent, Qt::AlignHCenter);
    // The whole group is greyed together, with its frame and labels.
    m_shiftDelayControls = {group, m_gearTimeSpin, m_gearTime, unit, m_shiftText};
}

void ControlBand::buildProjectInfo(QWidget* parent)
{
    // Not a captioned box: its title depends on the project and is written by refresh().
    m_projectInfoGroup = new QGroupBox(parent);
    m_projectInfoGroup->lower();
    m_brands = new QComboBox(parent);
    m_engines = new QComboBox(parent);
    m_projectInfo = new QLabel(parent);
    m_projectInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_projectInfo->setTextFormat(Qt::RichText);
    placeProjectInfo();
    // activated comes from the user's choice, not from setCurrentIndex(), so refreshLists() does
    // not set off these handlers.
    connect(m_brands, &QComboBox::activated, this, [this](int index) {
        // Keeps the first brand while several are tried: going from A to B to C without choosing
        // an engine still leaves A to return to. It is read before offerBrand() can change the
        // lists.
        if (!m_brandBeforeChoice)
            m_brandBeforeChoice = m_editor.lists().brands().selectedText();
        bool offered = false;
        run([&] { offered = m_editor.offerBrand(m_brands->itemText(index)); });
        // Opened after run(), so that a listener to commandRun can refill the engine list first.
        if (offered)
            m_engines->showPopup();
    });
    connect(m_engines, &QComboBox::activated, this, [this](int index) {
        const QString engine = m_engines->itemText(index);
        // The remembered brand is dropped after the signal, so a listener that turns the engine
        // down can still call restoreProjectEngine() and get it back.
        emit engineChosen(engine);
        m_brandBeforeChoice.reset();
    });
}

void ControlBand::placeProjectInfo()
{
    // In the row right of the buttons, or wrapped below the curve rows.
    const QPoint at = m_wrapped ? QPoint(7, 3 + kGroupHeight + 3) : QPoint(372, 3);
    const auto rect = [&](int x, int y, int width, int height) {
        return Dlu(at.x() + x, at.y() + y, width, height);
    };
    // m_infoWidth is in pixels and may come from the text, so widths that depend on it are found
    // by taking dialog units off it.
    const auto widthLess = [&](const QRect& r, int dlus) {
        return QRect(r.topLeft(), QSize(m_infoWidth - Dlu(0, 0, dlus, 0).width(), r.height()));
    };
    m_projectInfoGroup->setGeometry(widthLess(rect(0, 0, 0, kGroupHeight), 0));
    m_brands->setGeometry(rect(2, 10, 50, 12));
    // Starting at 54 and 56 units narrower than the group, the box ends 2 units before the group's
    // right edge.
    m_engines->setGeometry(widthLess(rect(54, 10, 0, 12), 56));
    m_projectInfo->setGeometry(widthLess(rect(3, 30, 0, 61), 7));
}

// Neither this nor wrappedSize() reads m_wrapped, so place() can ask for both before it decides.
QSize ControlBand::rowSize() const
{
    // A margin of 7 right of the groups, as left of them.
    const QSize left = Dlu(0, 0, 372 + 7, 3 + kGroupHeight).size();
    return {left.width() + m_infoWidth, left.height()};
}

// Two rows of groups, 3 + 107 + 3 + 107 = 220 units high against 110 for one row. The wider part
// sets the width, as a long text can make Project Info wider than the controls above it.
QSize ControlBand::wrappedSize() const
{
    const QSize controls = Dlu(0, 0, 372, 3 + kGroupHeight + 3 + kGroupHeight).size();
    const int info = Dlu(0, 0, 7 + 7, 0).width() + m_infoWidth;
    return {std::max(controls.width(), info), controls.height()};
}

QSize ControlBand::size() const
{
    return m_wrapped ? wrappedSize() : rowSize();
}

// 135 units; on a surface this narrow the other groups are reached by scrolling.
int ControlBand::leastWidth() const
{
    // The Curve Control group and the margins left and right of it.
    return Dlu(0, 0, 7 + 121 + 7, 0).width();
}

// Counts the scroll bar whether it is shown or not, so the result does not jump as the bar comes
// and goes.
int ControlBand::mostHeight() const
{
    // The band wraps only on a surface tall enough for it; else it scrolls.
    return rowSize().height() + m_scroll->horizontalScrollBar()->sizeHint().height();
}

// For the first layout: the constructor calls place() before its caller can connect to
// graphTopChanged.
int ControlBand::graphTop() const
{
    return m_graphTop;
}

void ControlBand::applyCaptions()
{
    const WindowCaptions& c = WindowCaptionsFor(m_editor.state().language());
    // The widget's type decides which setter takes the text. Another type would be passed over
    // silently, so a new kind of captioned widget needs a branch here.
    for (const auto& [widget, text] : m_captions) {
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            box->setTitle(c.*text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(c.*text);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(c.*text);
    }
    nameControls(c);
}

void ControlBand::nameControls(const WindowCaptions& c)
{
    // The small buttons, check boxes and arrows show no text of their own:
    // a tip and a name for screen readers say what they do.
    for (int k = 0; k < kCurveCount; ++k) {
        const auto i = std::size_t(k);
        const QString row = QString::number(k + 1);
        // The tips have a place for the row number, while the titles used below get it appended.
        m_copyButtons[i]->setToolTip(c.copyTip.arg(row));
        m_copyButtons[i]->setAccessibleName(c.copyTip.arg(row));
        m_resetButtons[i]->setToolTip(c.resetTip.arg(row));
        m_resetButtons[i]->setAccessibleName(c.resetTip.arg(row));
        m_active[i]->setAccessibleName(c.activeTitle + QLatin1Char(' ') + row);
        m_visible[i]->setAccessibleName(c.visibleTitle + QLatin1Char(' ') + row);
        m_limiterSpins[i]->setNames(c.revLimiterTitle + QLatin1Char(' ') + row);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const QString which = QLatin1Char(' ') + QString::number(i + 1);
        m_v[i]->setAccessibleName(c.dorodOraGroup + QStringLiteral(" 1") + which);
        m_w[i]->setAccessibleName(c.dorodOraGroup + QStringLiteral(" 2") + which);
        // Reads the names just given to the edits, so it must follow them. For i = 2 the first
        // jet's name ends in " 1 3", and its arrows add " +" and " -".
        m_jetSpins[0][i]->setNames(m_v[i]->accessibleName());
        m_jetSpins[1][i]->setNames(m_w[i]->accessibleName());
    }
    m_gearTimeSpin->setNames(c.shiftDelayGroup);
    m_gearTime->setAccessibleName(c.shiftDelayGroup);
    m_adjust->setAccessibleName(c.adjustLabel);
    m_brands->setAccessibleName(c.brandName);
    m_engines->setAccessibleName(c.engineName);
}

void ControlBand::refreshLists()
{
    auto fill = [](QComboBox* box, const SortedList& list) {
        // Clearing and refilling would otherwise report index changes that nobody made.
        const QSignalBlocker block(box);
        // The count is compared first, so the loop cannot run past the end of the shorter list. A
        // list with the same items is not rebuilt; just its selection is set.
        if (box->count() != list.items.size() || [&] {
                for (int i = 0; i < box->count(); ++i)
                    if (box->itemText(i) != list.items[i])
                        return true;
                return false;
            }()) {
            box->clear();
            box->addItems(list.items);
        }
        box->setCurrentIndex(list.selected);
    };
    fill(m_brands, m_editor.lists().brands());
    fill(m_engines, m_editor.lists().engines());
}

void ControlBand::restoreProjectEngine()
{
    // Goes back to the brand from before an unfinished choice, or to the project's own brand if
    // there was none. The value is copied out and cleared before run(), so the next choice starts
    // afresh.
    const QString brand = m_brandBeforeChoice.value_or(m_editor.project().brand_name);
    m_brandBeforeChoice.reset();
    run([&] { m_editor.lists().show(m_editor.project(), false, brand); });
}

// Copies one way, from the project and the model to the controls, and runs no editing command.
void ControlBand::refresh()
{
    const Project& p = m_editor.project();
    for (int k = 0; k < kCurveCount; ++k) {
        const auto i = std::size_t(k);
        m_active[i]->setChecked((m_editor.model().activeCurve() == k));
        m_visible[i]->setChecked(m_editor.model().view().isVisible(k));
        // No limiter reads in the window's language, whichever language's
        // word the file or the unit brought (the project keeps it as it came).
        const QString& limiter = p.curves[i].limiter;
        m_limiterLabels[i]->setText(IsNoLimiterWord(limiter) ? m_editor.state().noneWord()
                                                             : limiter);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        m_v[i]->setText(QString::number(p.v[i]));
        m_w[i]->setText(QString::number(p.w[i]));
    }
    m_jet1->setChecked(p.jet1_on != 0);
    m_jet2->setChecked(p.jet2_on != 0);
    m_gearTime->setText(QString::number(p.gear_time));
    m_shiftText->setText(ShiftDelayText(m_editor.project(), m_editor.state().texts()));
    // May change the width of Project Info and so lay out the whole band again, which can emit
    // graphTopChanged in the middle of a refresh.
    showProjectInfo();
    m_projectInfoGroup->setTitle(ProjectInfoCaption(
        m_editor.project(), m_editor.state().installation().testMode, m_editor.state().texts()));
    enableControls();
    refreshLists();
}

void ControlBand::showProjectInfo()
{
    // A table sets the second column where the first column's longest text
    // ends; tab stops let long words of some languages run into it.
    const int gap = Dlu(0, 0, 8, 0).width();
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    for (const QStringList& row : ProjectInfoRows(m_editor.project(), m_editor.state().texts())) {
        html += QStringLiteral("<tr>");
        // A row of two texts becomes three cells, with the empty one between them as the gap. The
        // texts are escaped, so a "<" in a project's data is shown and not read as markup.
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                html += QStringLiteral("<td width=\"%1\"></td>").arg(gap);
            html +=
                QStringLiteral("<td style=\"white-space:pre\">%1</td>").arg(row[i].toHtmlEscaped());
        }
        // An empty row gets a non-breaking space, since without any content it would have no
        // height.
        html += row.isEmpty() ? QStringLiteral("<td>&nbsp;</td></tr>") : QStringLiteral("</tr>");
    }
    m_projectInfo->setText(html + QStringLiteral("</table>"));
    // Screen readers get the plain text instead of the table's markup.
    m_projectInfo->setAccessibleName(ProjectInfoText(m_editor.project(), m_editor.state().texts()));
    // The 7 units are those placeProjectInfo() takes off for this label; if they differ, the
    // longest line no longer fits.
    const int need = m_projectInfo->sizeHint().width() + Dlu(0, 0, 7, 0).width();
    // The width can shrink again: if the least is 400 px, a text needing 430 makes it 430, and a
    // shorter one brings it back to 400. place() does not call this method, so there is no loop.
    const int width = std::max(Dlu(0, 0, kInfoWidth, 0).width(), need);
    if (width != m_infoWidth) {
        m_infoWidth = width;
        place(m_surface);
    }
}

void ControlBand::enableControls()
{
    const WindowMarks marks = MarksOf(m_editor.project(), m_editor.state().portChoice());
    const auto enable = [](const std::vector<QWidget*>& widgets, bool enabled) {
        for (QWidget* widget : widgets)
            widget->setEnabled(enabled);
    };
    // With usableCurveRows at 4, rows k = 0 to 3 are enabled and the rest greyed.
    for (int k = 0; k < kCurveCount; ++k)
        enable(m_rowControls[std::size_t(k)], k < marks.usableCurveRows);
    enable(m_jetSwitches, marks.jetGroup);
    enable(m_jetControls[0], marks.jetControls[0]);
    enable(m_jetControls[1], marks.jetControls[1]);
    enable(m_shiftDelayControls, marks.shiftDelay);
}

// Gives the typed amount with its own sign, or nothing when the text is empty, not a number or out
// of range.
std::optional<double> ControlBand::adjustAmount() const
{
    bool ok = false;
    QString text = m_adjust->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double amount = text.toDouble(&ok);
    // More than a whole curve's range (-90 to 90 degrees) cannot be used.
    if (!ok || !(std::fabs(amount) <= 2.0 * double(kMaxAdvance)))
        return std::nullopt;
    return amount;
}

// The command runs at once and is not kept, which lets the handlers pass lambdas that capture
// their locals by reference. commandRun follows even if the command changed nothing.
void ControlBand::run(const std::function<void()>& command)
{
    command();
    emit commandRun();
}
