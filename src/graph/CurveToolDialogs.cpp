/*
 * Runs the modal dialogs that ask for a curve tool's numbers and hands them back without touching
 * a project. Small helpers build labelled number fields with their limits, and each dialog fills
 * them from start values, runs, and returns the fields' values or nothing on cancel. The corner
 * dialog also checks its shape and sends out a preview whenever a field changes.
 */
#include "CurveToolDialogs.h"

#include "Project.h"
#include "TextSnippets.h"
#include "WindowTexts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// A field of the form: its label names it for a screen reader too.
template <typename Box> Box* AddField(QFormLayout* form, const QString& label, Box* box)
{
    // A label such as "From rpm:" gives the name "From rpm"; the copy keeps the visible label as
    // it is.
    box->setAccessibleName(QString(label).remove(QLatin1Char(':')).trimmed());
    form->addRow(label, box);
    return box;
}

QSpinBox* RpmBox(int value)
{
    auto* box = new QSpinBox;
    // The range comes before the value, because a spin box forces a value into its current range,
    // which ends at 99 by default.
    box->setRange(0, kMaxRpm);
    box->setSingleStep(50);
    box->setValue(value);
    return box;
}

QDoubleSpinBox* DegreesBox(double value, double low = -kMaxAdvance)
{
    auto* box = new QDoubleSpinBox;
    box->setRange(low, kMaxAdvance);
    box->setDecimals(2);
    box->setSingleStep(0.25);
    box->setValue(value);
    return box;
}

QDialogButtonBox* AddButtons(QDialog& dialog, QFormLayout* form)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return buttons;
}

QString ToolTitle(RangeTool tool, const CurveEditTexts& t)
{
    // The order must match RangeTool, whose value is the index.
    const QString titles[] = {t.addDegrees, t.scale, t.straightLine, t.smooth};
    // Menu texts carry an ellipsis and an ampersand for the shortcut letter, which do not belong
    // in a window title.
    return QString(titles[int(tool)]).remove(QStringLiteral("...")).remove(QLatin1Char('&'));
}

} // namespace

std::optional<RangeToolValues> AskRangeTool(QWidget* parent, RangeTool tool,
                                            const RangeToolValues& start, int language)
{
    const CurveEditTexts& t = CurveEditTextsFor(language);
    QDialog dialog(parent);
    dialog.setWindowTitle(ToolTitle(tool, t));
    auto* form = new QFormLayout(&dialog);
    // Stays null for the straight line and smoothing, which then return 0.0 as their value.
    QDoubleSpinBox* value = nullptr;
    if (tool == RangeTool::AddDegrees)
        value = AddField(form, t.degrees, DegreesBox(start.value));
    if (tool == RangeTool::Scale) {
        value = AddField(form, t.percent, new QDoubleSpinBox);
        // Set before the value: with the default upper limit of 99.99, a start of 100 percent
        // would be cut down.
        value->setRange(0, 1000);
        value->setDecimals(1);
        value->setSingleStep(5);
        value->setValue(start.value);
    }
    QSpinBox* from = AddField(form, t.fromRpm, RpmBox(start.fromRpm));
    QSpinBox* to = AddField(form, t.toRpm, RpmBox(start.toRpm));
    AddButtons(dialog, form);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The two rpm fields are not compared, so the first may be larger than the second.
    return RangeToolValues{value ? value->value() : 0.0, from->value(), to->value()};
}

std::optional<CurveCorners>
AskCurveCorners(QWidget* parent, const CurveCorners& start, const EditRoom& room, int language,
                const std::function<void(const std::vector<CurvePoint>&)>& preview)
{
    const CurveEditTexts& t = CurveEditTextsFor(language);
    QDialog dialog(parent);
    dialog.setWindowTitle(QString(t.generate).remove(QStringLiteral("...")));
    auto* form = new QFormLayout(&dialog);
    QDoubleSpinBox* idle = AddField(form, t.idleAdvance, DegreesBox(start.idleAdvance));
    QSpinBox* rise = AddField(form, t.riseRpm, RpmBox(start.riseRpm));
    QDoubleSpinBox* top = AddField(form, t.maxAdvance, DegreesBox(start.maxAdvance));
    QSpinBox* topRpm = AddField(form, t.maxRpm, RpmBox(start.maxRpm));
    // The retard is entered as zero or more, while the two advance fields also accept negative
    // degrees.
    QDoubleSpinBox* retard = AddField(form, t.retard, DegreesBox(start.retard, 0.0));
    auto* problem = new QLabel;
    problem->setWordWrap(true);
    form->addRow(problem);
    QPushButton* ok = AddButtons(dialog, form)->button(QDialogButtonBox::Ok);

    const auto shape = [&] {
        return CurveCorners{idle->value(), rise->value(), top->value(), topRpm->value(),
                            retard->value()};
    };
    const auto show = [&] {
        // Each change checks the shape anew, shows the reason under the fields and blocks OK while
        // there is one, so an accepted shape has passed this check.
        const PointProblem why = CheckShape(shape(), room);
        problem->setText(PointProblemText(why, PointTextsFor(language)));
        ok->setEnabled(why == PointProblem::None);
        preview(GenerateCurve(shape(), room));
    };
    for (QDoubleSpinBox* box : {idle, top, retard})
        QObject::connect(box, &QDoubleSpinBox::valueChanged, &dialog, show);
    for (QSpinBox* box : {rise, topRpm})
        QObject::connect(box, &QSpinBox::valueChanged, &dialog, show);
    // Run once by hand, since no field has changed yet: the message, the OK button and the preview
    // must fit the start values too.
    show();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // An empty preview goes out after OK as well as after cancel, so the trial curve does not stay
    // in the graph.
    preview({});
    if (!accepted)
        return std::nullopt;
    return shape();
}
