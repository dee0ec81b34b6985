/*
 * Builds the band of controls above the graph and ties it to the project editor. The constructor
 * lays them on one pane inside a scroll area, entering widgets by id in one table for enabling and
 * in another for captions. User actions either go through run(), which carries out an editor
 * command and then emits commandRun, or leave as request signals. In the other direction refresh()
 * copies the editor's state into the widgets and applyCaptions() sets the words; the constructor
 * calls neither, so the owner must.
 */
#include "ControlBand.h"

#include "ControlIds.h"
#include "CurvePoint.h"
#include "DialogUnits.h"
#include "GraphPainter.h"
#include "IconButton.h"
#include "Icons.h"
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

// The six curve rows of the "Curve Control" group, by column.
constexpr std::array<int, 6> kCopyButtons = {1009, 1032, 1033, 1034, 1035, 1046};
constexpr std::array<int, 6> kResetButtons = {1010, 1038, 1039, 1040, 1041, 1048};
constexpr std::array<int, 6> kLimiterLabels = {1108, 1115, 1116, 1117, 1118, 1119};
// Each entry lies one or two units above its row's top at 28 + 10 * k: 27 against 28 for the first
// row, 36 against 38 for the second.
constexpr std::array<int, 6> kSpinY = {27, 36, 46, 56, 66, 76};
// The groups' height (the Curve Control group's adjust row made it taller)
// and the Project Info group's width.
constexpr int kGroupHeight = 107;
// The engine list's width follows from it: 236 - 56 = 180 units, so the list ends at 426 + 180 =
// 606, two short of the group's edge at 372 + 236 = 608.
constexpr int kInfoWidth = 236;

// Callers choose only the horizontal alignment; vertical centring is added here. The parent owns
// the label.
QLabel* Label(const QString& text, const QRect& geometry, QWidget* parent,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// For values that are changed with arrows: typing is off, and without focus the Tab key passes the
// field by.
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
    // Dialog units differ in pixels across and down, so 8 by 8 units need not be square; the row's
    // height therefore serves for both sides. Curve index 2 has its square 28 + 20 = 48 units
    // down, level with its check boxes.
    std::array<QRect, kCurveCount> squares;
    for (int k = 0; k < kCurveCount; ++k) {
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

// The surface is the parent of this object and of the scroll area, so it owns both.
ControlBand::ControlBand(ProjectEditor& editor, QWidget* surface)
    : QObject(surface), m_editor(editor), m_scroll(new QScrollArea(surface))
{
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Vertical scrolling is not needed: place() makes the area as high as the pane and adds room
    // for the horizontal bar.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* pane = new BandPane(m_scroll->viewport());
    build(pane);
    // The scroll area is not told to resize its widget, so the pane keeps this full size and
    // scrolls when the surface is narrower.
    pane->resize(size());
    // setWidget() switches the pane's background filling on, so it must come before the call that
    // switches it off.
    m_scroll->setWidget(pane);
    // The surface's background shows through, as if the controls stood on it.
    pane->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    surface->installEventFilter(this);
    // The filter sees only later resizes, so the present width is applied here. Nobody can be
    // connected to graphTopChanged yet; the first value has to be read from graphTop().
    place(surface->width());
}

// Follows the surface's width and lets the event go on to the surface.
bool ControlBand::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        place(static_cast<QResizeEvent*>(event)->size().width());
    return QObject::eventFilter(watched, event);
}

// On a surface narrower than the controls the horizontal scroll bar takes its height from the
// area, so the band grows by as much and the bar covers no control. The signal goes out only when
// the graph's top really moves, not on each resize.
void ControlBand::place(int surfaceWidth)
{
    const bool narrow = surfaceWidth < size().width();
    const int height = narrow ? mostHeight() : size().height();
    m_scroll->setGeometry(0, 0, surfaceWidth, height);
    // The graph's read-out starts 3 px above its frame, 2 px below the band.
    const int top = height + 5;
    if (top != m_graphTop) {
        m_graphTop = top;
        emit graphTopChanged(top);
    }
}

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
    // The group is a sibling of its controls, not their parent, so all positions are the pane's;
    // lower() puts its frame behind them.
    auto* group = new QGroupBox(parent);
    group->setGeometry(Dlu(7, 3, 121, kGroupHeight));
    group->lower();
    // The labels start out empty; applyCaptions() finds them by these ids and fills in the words.
    m_captioned[1133] = group;
    m_captioned[1135] = Label(QString(), Dlu(18, 11, 35, 8), parent, Qt::AlignRight);
    m_captioned[1134] = Label(QString(), Dlu(12, 18, 27, 8), parent);
    m_captioned[1136] = Label(QString(), Dlu(40, 18, 40, 8), parent, Qt::AlignHCenter);
    m_captioned[1137] = Label(QString(), Dlu(64, 11, 31, 8), parent, Qt::AlignHCenter);
    m_captioned[1138] = Label(QString(), Dlu(76, 18, 47, 8), parent, Qt::AlignRight);
    for (int k = 0; k < kCurveCount; ++k)
        buildCurveRow(parent, k);
    buildAdjust(parent);
}

// Builds the row of curve k, counted from 0: k = 0 is at 28 units and labelled 1, k = 5 at 78 and
// labelled 6. The handlers pass the zero-based number on to the editor.
void ControlBand::buildCurveRow(QWidget* parent, int k)
{
    const auto i = std::size_t(k);
    const int y = 28 + 10 * k;
    registerControl(Ctl::kRowLabel[i],
                    Label(QStringLiteral("%1:").arg(k + 1), Dlu(10, y, 8, 8), parent));

    m_active[i] = new QCheckBox(parent);
    m_active[i]->setGeometry(Dlu(19, y, 8, 8));
    registerControl(Ctl::kActiveCheck[i], m_active[i]);
    // clicked comes from the user and not from setChecked(), so refresh() can set the marks
    // without running a command.
    connect(m_active[i], &QCheckBox::clicked, this,
            [this, k] { run([&] { m_editor.SelectActiveCurve(k); }); });

    m_visible[i] = new QCheckBox(parent);
    m_visible[i]->setGeometry(Dlu(40, y, 8, 8));
    registerControl(Ctl::kVisibleCheck[i], m_visible[i]);
    connect(m_visible[i], &QCheckBox::clicked, this,
            [this, k] { run([&] { m_editor.ToggleCurveVisible(k); }); });

    auto* copy = new QPushButton(parent);
    copy->setGeometry(Dlu(55, y, 9, 8));
    registerControl(kCopyButtons[i], copy);
    connect(copy, &QPushButton::clicked, this,
            [this, k] { run([&] { m_editor.CopyActiveCurveTo(k); }); });

    auto* reset = new QPushButton(parent);
    reset->setGeometry(Dlu(72, y, 9, 8));
    registerControl(kResetButtons[i], reset);
    connect(reset, &QPushButton::clicked, this,
            [this, k] { run([&] { m_editor.ResetCurve(k); }); });

    auto* spin = new SpinArrows(parent);
    spin->setGeometry(Dlu(89, kSpinY[i], 8, k == 4 ? 11 : 10));
    registerControl(Ctl::kLimiterSpin[i], spin);
    connect(spin, &SpinArrows::stepped, this,
            [this, k](int delta) { run([&] { m_editor.StepLimiter(k, delta); }); });

    // From the arrows to the group's edge: "Nessuno" is the widest word.
    m_limiterLabels[i] = Label(QString(), Dlu(98, y, 29, 8), parent);
    registerControl(kLimiterLabels[i], m_limiterLabels[i]);
}

// The buttons only ask for an adjustment and give its direction; the amount stays in the field
// until adjustAmount() is called. Buttons and field are not registered, so refresh() neither
// disables them nor touches the typed text.
void ControlBand::buildAdjust(QWidget* parent)
{
    // "Adjust Active Curve:" takes a row of its own above its buttons: no
    // language's words fit left of them.
    m_captioned[1139] = Label(QString(), Dlu(10, 87, 115, 8), parent);
    // The buttons are 8 units high and the field 12, so they start 2 lower to stand at its middle.
    // The field ends at 97 + 12 = 109, just inside the group's edge at 3 + 107 = 110.
    constexpr int kAdjustY = 97;
    auto* plus = new QPushButton(QStringLiteral("+"), parent);
    plus->setGeometry(Dlu(55, kAdjustY + 2, 9, 8));
    connect(plus, &QPushButton::clicked, this, [this] { emit adjustRequested(+1); });
    auto* minus = new QPushButton(QStringLiteral("-"), parent);
    minus->setGeometry(Dlu(72, kAdjustY + 2, 9, 8));
    connect(minus, &QPushButton::clicked, this, [this] { emit adjustRequested(-1); });
    m_adjust = new QLineEdit(QStringLiteral("0.0"), parent);
    m_adjust->setGeometry(Dlu(89, kAdjustY, 28, 12));
    m_adjust->setAlignment(Qt::AlignRight);
    Label(QStringLiteral("\u00b0"), Dlu(119, kAdjustY + 1, 8, 8), parent);
}

void ControlBand::buildButtons(QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    group->setGeometry(Dlu(130, 3, 240, 54));
    group->lower();
    struct Button
    {
        int id;
        QRect geometry;
        int icon;
    };
    // Three columns of 79 units start at 131, 210 and 289 and end at 368, inside the group's edge
    // at 130 + 240 = 370.
    const Button buttons[] = {
        // The upper row as wide as the lower: "Impostazioni" needs it.
        {1049, Dlu(131, 9, 79, 23), 172},  {1053, Dlu(210, 9, 79, 23), 177},
        {1057, Dlu(289, 9, 79, 23), 171},  {1085, Dlu(131, 32, 79, 23), 174},
        {1086, Dlu(210, 32, 79, 23), 176}, {1094, Dlu(289, 32, 79, 23), 175},
    };
    for (const Button& b : buttons) {
        auto* button = new CIconButton(parent);
        button->setGeometry(b.geometry);
        button->setIcon(QuorvelIcon(b.icon));
        button->setIconSize(QSize(32, 32));
        button->setFocusPolicy(Qt::NoFocus);
        // Entered in both tables: one lets refresh() enable the button, the other lets
        // applyCaptions() set its text.
        registerControl(b.id, button);
        m_captioned[b.id] = button;
    }
    // Finds the button by id, so the loop above must have registered it; an unknown id would give
    // a null sender.
    auto onClick = [this](int id, auto slot) {
        connect(static_cast<QPushButton*>(m_controls[id]), &QPushButton::clicked, this, slot);
    };
    // The capture is written action = action because a lambda cannot capture a structured binding
    // by its plain name before C++20.
    for (auto [id, action] : {std::pair{Ctl::kGetSettingsButton, LinkAction::Settings},
                              std::pair{Ctl::kSendDataButton, LinkAction::Send},
                              std::pair{Ctl::kGetDataButton, LinkAction::ReadBack}})
        onClick(id, [this, action = action] { emit linkRequested(action); });
    onClick(Ctl::kOpenProjectButton, [this] { emit openProjectRequested(); });
    onClick(Ctl::kSaveProjectButton, [this] { emit saveProjectRequested(); });
    onClick(Ctl::kPrintProjectButton, [this] { emit printProjectRequested(); });
}

void ControlBand::buildPowerJets(QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    // Starts at 57, where the button group ends (3 + 54), and is 107 - 54 = 53 high, so it ends at
    // 110, level with the curve group.
    group->setGeometry(Dlu(130, 57, 174, kGroupHeight - 54));
    group->lower();
    registerControl(Ctl::kJetGroup, group);
    m_captioned[1063] = group;
    for (auto [id, rect] :
         {std::pair{1092, Dlu(170, 73, 6, 24)}, std::pair{1093, Dlu(213, 65, 6, 32)},
          std::pair{1096, Dlu(257, 73, 6, 24)}}) {
        // Disabled buttons serve as upright dividers. They are not registered, so refresh() cannot
        // enable them; their ids remain only as object names.
        auto* divider = new QPushButton(parent);
        divider->setGeometry(rect);
        divider->setEnabled(false);
        divider->setObjectName(QString::number(id));
    }
    // One entry of positions and ids per jet. The ids in the inner braces are its arrows, in the
    // order of the index used in buildJet().
    const JetLayout jets[] = {
        {1, 132, 1044, 1124, 1045, 158, 132, 176, 187, {1020, 1024, 1036, 1018}},
        {2, 219, 1059, 1125, 1060, 245, 219, 263, 273, {1047, 1051, 1054, 1056}}};
    for (const JetLayout& j : jets)
        buildJet(parent, j);
}

// The handlers copy the jet number and do not hold j, which refers to a local array of
// buildPowerJets().
void ControlBand::buildJet(QWidget* parent, const JetLayout& j)
{
    auto* resetAll = new QPushButton(parent);
    resetAll->setGeometry(Dlu(j.x, 65, 31, 8));
    registerControl(j.resetAll, resetAll);
    m_captioned[j.resetAll] = resetAll;
    connect(resetAll, &QPushButton::clicked, this,
            [this, jet = j.jet] { run([&] { m_editor.ResetJet(jet); }); });

    auto* check = new QCheckBox(QString::number(j.jet), parent);
    check->setGeometry(Dlu(j.x + 31, 65, 20, 8));
    registerControl(j.check, check);
    (j.jet == 1 ? m_jet1 : m_jet2) = check;
    connect(check, &QCheckBox::clicked, this, [this, jet = j.jet] {
        run([&] { jet == 1 ? m_editor.ToggleJet1() : m_editor.ToggleJet2(); });
    });

    auto* resetB = new QPushButton(parent);
    resetB->setGeometry(Dlu(j.x + 51, 65, 30, 8));
    registerControl(j.resetB, resetB);
    m_captioned[j.resetB] = resetB;
    connect(resetB, &QPushButton::clicked, this,
            [this, jet = j.jet] { run([&] { m_editor.ResetJetWindowB(jet); }); });

    auto& edits = j.jet == 1 ? m_v : m_w;
    // Indexes 0 and 1 are the upper and lower field of the first pair, 2 and 3 those of the pair
    // at editBX. The same index picks the arrows, goes to StepJetValue() and selects the project
    // value in refresh(), so the order must agree in all of them.
    const QRect editRects[] = {Dlu(j.editX, 73, 26, 12), Dlu(j.editX, 85, 26, 12),
                               Dlu(j.editBX, 73, 26, 12), Dlu(j.editBX, 85, 26, 12)};
    const QRect spinRects[] = {Dlu(j.spinX, 73, 11, 12), Dlu(j.spinX, 85, 11, 12),
                               Dlu(j.spinBX, 73, 11, 12), Dlu(j.spinBX, 85, 11, 12)};
    for (int which = 0; which < 4; ++which) {
        const auto i = std::size_t(which);
        edits[i] = ReadOnlyEdit(editRects[which], parent);
        auto* spin = new SpinArrows(parent);
        spin->setGeometry(spinRects[which]);
        registerControl(j.spins[i], spin);
        m_jetSpins[std::size_t(j.jet - 1)][i] = spin;
        connect(spin, &SpinArrows::stepped, this, [this, jet = j.jet, which](int delta) {
            run([&] { m_editor.StepJetValue(jet, which, delta); });
        });
    }
}

void ControlBand::buildShiftDelay(QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    group->setGeometry(Dlu(305, 57, 65, kGroupHeight - 54));
    group->lower();
    registerControl(Ctl::kShiftDelayGroup, group);
    m_captioned[1130] = group;
    auto* spin = new SpinArrows(parent);
    spin->setGeometry(Dlu(313, 75, 11, 12));
    registerControl(Ctl::kShiftDelaySpin, spin);
    connect(spin, &SpinArrows::stepped, this,
            [this](int delta) { run([&] { m_editor.StepGearTime(delta); }); });
    m_gearTime = ReadOnlyEdit(Dlu(323, 75, 27, 13), parent);
    // The field and its unit are registered like the arrows, so each can be greyed by its own id.
    registerControl(1128, m_gearTime);
    registerControl(1131, Label(QStringLiteral("ms"), Dlu(352, 77, 11, 9), parent));
    m_shiftText = Label(QString(), Dlu(306, 89, 61, 8), parent, Qt::AlignHCenter);
    registerControl(Ctl::kShiftDelayText, m_shiftText);
}

void ControlBand::buildProjectInfo(QWidget* parent)
{
    m_projectInfoGroup = new QGroupBox(parent);
    // Wider than at first: the longest language's lines need it.
    m_projectInfoGroup->setGeometry(Dlu(372, 3, kInfoWidth, kGroupHeight));
    m_projectInfoGroup->lower();
    m_brands = new QComboBox(parent);
    m_brands->setGeometry(Dlu(374, 13, 50, 12));
    m_engines = new QComboBox(parent);
    m_engines->setGeometry(Dlu(426, 13, kInfoWidth - 56, 12));
    m_projectInfo = new QLabel(parent);
    m_projectInfo->setGeometry(Dlu(375, 33, kInfoWidth - 7, 61));
    m_projectInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_projectInfo->setTextFormat(Qt::PlainText);
    // The project's brand is noted at the first choice only: a user who goes from A to B and then
    // to C without picking an engine can still return to A through restoreProjectEngine(). It is
    // read before SelectBrand() runs, and the engine popup opens once the command and its signal
    // are done.
    connect(m_brands, &QComboBox::activated, this, [this](int index) {
        if (!m_brandBeforeChoice)
            m_brandBeforeChoice = m_editor.project().brand_name;
        run([&] { m_editor.SelectBrand(m_brands->itemText(index)); });
        m_engines->showPopup();
    });
    connect(m_engines, &QComboBox::activated, this, [this](int index) {
        // The text is copied before the signal, whose slots may refill the list. The noted brand
        // is dropped after it, so a slot that calls restoreProjectEngine() meanwhile still finds
        // it.
        const QString engine = m_engines->itemText(index);
        emit engineChosen(engine);
        m_brandBeforeChoice.reset();
    });
}

// The full extent in pixels, taken from 372 + 236 + 7 = 615 by 3 + 107 = 110 dialog units, without
// a scroll bar.
QSize ControlBand::size() const
{
    // A margin of 7 right of the groups, as left of them.
    return Dlu(0, 0, 372 + kInfoWidth + 7, 3 + kGroupHeight).size();
}

int ControlBand::leastWidth() const
{
    // The Curve Control group and the margins left and right of it.
    return Dlu(0, 0, 7 + 121 + 7, 0).width();
}

// The bar is asked for its size hint, not its present height, so the answer is the same whether or
// not it shows.
int ControlBand::mostHeight() const
{
    return size().height() + m_scroll->horizontalScrollBar()->sizeHint().height();
}

int ControlBand::graphTop() const
{
    return m_graphTop;
}

// Has to run again after a change of language. The widget's actual type decides whether a title or
// a text is set. at() throws for an id that has no widget in m_captioned, so a new caption needs
// its widget entered there first.
void ControlBand::applyCaptions()
{
    const WindowCaptions& c = WindowCaptionsFor(m_editor.language());
    auto set = [this](int id, const QString& text) {
        QWidget* w = m_captioned.at(id);
        if (auto* box = qobject_cast<QGroupBox*>(w))
            box->setTitle(text);
        else if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(text);
        else if (auto* button = qobject_cast<QPushButton*>(w))
            button->setText(text);
    };
    set(1133, c.curveControl);
    set(1134, c.activeTitle);
    set(1135, c.visibleTitle);
    set(1136, c.copyTitle);
    set(1137, c.resetTitle);
    set(1138, c.revLimiterTitle);
    set(1139, c.adjustLabel);
    set(1085, c.openProject);
    set(1086, c.saveProject);
    set(1094, c.printProject);
    set(1063, c.dorodOraGroup);
    set(1049, c.getSettings);
    set(1057, c.getData);
    set(1053, c.sendData);
    set(1130, c.shiftDelayGroup);
    // Both reset buttons of both jets share one word.
    for (int id : {1044, 1045, 1059, 1060})
        set(id, c.jetReset);
    nameControls(c);
}

void ControlBand::nameControls(const WindowCaptions& c)
{
    // The small buttons, check boxes and arrows show no text of their own:
    // a tip and a name for screen readers say what they do.
    for (int k = 0; k < kCurveCount; ++k) {
        const auto i = std::size_t(k);
        const QString row = QString::number(k + 1);
        m_controls.at(kCopyButtons[i])->setToolTip(c.copyTip.arg(row));
        m_controls.at(kCopyButtons[i])->setAccessibleName(c.copyTip.arg(row));
        m_controls.at(kResetButtons[i])->setToolTip(c.resetTip.arg(row));
        m_controls.at(kResetButtons[i])->setAccessibleName(c.resetTip.arg(row));
        m_active[i]->setAccessibleName(c.activeTitle + QLatin1Char(' ') + row);
        m_visible[i]->setAccessibleName(c.visibleTitle + QLatin1Char(' ') + row);
        nameSpin(Ctl::kLimiterSpin[i], c.revLimiterTitle + QLatin1Char(' ') + row);
    }
    // A number tells a jet's four values apart: the third value of jet 1 is named by the group's
    // caption followed by " 1 3". The arrows take over the field's name, so the field must be
    // named first.
    for (std::size_t i = 0; i < 4; ++i) {
        const QString which = QLatin1Char(' ') + QString::number(i + 1);
        m_v[i]->setAccessibleName(c.dorodOraGroup + QStringLiteral(" 1") + which);
        m_w[i]->setAccessibleName(c.dorodOraGroup + QStringLiteral(" 2") + which);
        m_jetSpins[0][i]->setNames(m_v[i]->accessibleName());
        m_jetSpins[1][i]->setNames(m_w[i]->accessibleName());
    }
    nameSpin(Ctl::kShiftDelaySpin, c.shiftDelayGroup);
    m_gearTime->setAccessibleName(c.shiftDelayGroup);
    m_adjust->setAccessibleName(c.adjustLabel);
    m_brands->setAccessibleName(c.brandName);
    m_engines->setAccessibleName(c.engineName);
}

void ControlBand::refreshLists()
{
    auto fill = [](QComboBox* box, const SortedList& list) {
        // Refilling must not reach connected slots as a change of selection.
        const QSignalBlocker block(box);
        // Items are replaced only when they differ. The count is compared first, so the loop
        // cannot read past the end of list.items.
        if (box->count() != list.items.size() || [&] {
                for (int i = 0; i < box->count(); ++i)
                    if (box->itemText(i) != list.items[i])
                        return true;
                return false;
            }()) {
            box->clear();
            box->addItems(list.items);
        }
        // Set on each call: clear() loses the selection, and the chosen entry can change while the
        // items stay the same.
        box->setCurrentIndex(list.selected);
    };
    fill(m_brands, m_editor.brandList());
    fill(m_engines, m_editor.engineList());
}

// Goes back to the brand noted before the user began choosing, or to the project's present brand
// when none is noted. The note is cleared, so the next brand choice makes a new one.
void ControlBand::restoreProjectEngine()
{
    const QString brand = m_brandBeforeChoice.value_or(m_editor.project().brand_name);
    m_brandBeforeChoice.reset();
    run([&] { m_editor.ShowProjectEngine(brand); });
}

// The cast is unchecked, so the id must belong to a SpinArrows; an unregistered id makes at()
// throw.
void ControlBand::nameSpin(int id, const QString& name)
{
    static_cast<SpinArrows*>(m_controls.at(id))->setNames(name);
}

// An id entered twice keeps only the later widget.
void ControlBand::registerControl(int id, QWidget* widget)
{
    m_controls[id] = widget;
}

// A click has already flipped its check box by the time the command runs; setting the box from the
// editor's mark corrects it when the command decided otherwise. Widgets that are not registered
// keep the enabled state they were built with.
void ControlBand::refresh()
{
    const Project& p = m_editor.project();
    for (int k = 0; k < kCurveCount; ++k) {
        const auto i = std::size_t(k);
        m_active[i]->setChecked(m_editor.activeMark(k));
        m_visible[i]->setChecked(m_editor.visibleMark(k));
        m_limiterLabels[i]->setText(p.curves[i].limiter);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        m_v[i]->setText(QString::number(p.v[i]));
        m_w[i]->setText(QString::number(p.w[i]));
    }
    m_jet1->setChecked(p.jet1_on != 0);
    m_jet2->setChecked(p.jet2_on != 0);
    m_gearTime->setText(QString::number(p.gear_time));
    m_shiftText->setText(m_editor.shiftDelayText());
    m_projectInfo->setText(m_editor.projectInfoText());
    m_projectInfoGroup->setTitle(m_editor.projectInfoCaption());
    for (const auto& [id, widget] : m_controls)
        widget->setEnabled(m_editor.isEnabled(id));
    refreshLists();
}

// A comma counts as the decimal point: " 1,5 " gives 1.5, while "1,234.5" becomes "1.234.5" and is
// refused, as is an empty field.
std::optional<double> ControlBand::adjustAmount() const
{
    bool ok = false;
    QString text = m_adjust->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // The limit is tested as a negated <=, so a NaN, which fails the comparison, is refused as
    // well.
    const double amount = text.toDouble(&ok);
    // More than a whole curve's range (-90 to 90 degrees) cannot be used.
    if (!ok || !(std::fabs(amount) <= 2.0 * double(kMaxAdvance)))
        return std::nullopt;
    return amount;
}

// The signal follows the command, so listeners see the state it left; it is sent even if the
// command changed nothing.
void ControlBand::run(const std::function<void()>& command)
{
    command();
    emit commandRun();
}
