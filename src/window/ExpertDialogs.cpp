/*
 * Lays out two fixed-size dialogs in dialog units: a plain warning and an editor for the expert
 * values. The editor keeps the opening values beside a result that is overwritten only when all
 * three edits have passed their range checks; cancelling sets the result back to the opening
 * values. A correction file is parsed as soon as it is selected and held apart until OK copies its
 * points and path into the result. Refusals go to the message sink and leave the dialog open, and
 * the caller reads values() after it has closed.
 */
#include "ExpertDialogs.h"
#include "DialogUnits.h"

#include "CorrectionCurve.h"
#include "FixedTexts.h"
#include "MessageSink.h"
#include "ProjectEditor.h"
#include "TextLines.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The font the dialog units are taken from.
void UseDialogFont(QWidget* dialog)
{
    // Set before any child is made: the children inherit it, so their texts are drawn in the font
    // their Dlu rectangles are based on.
    dialog->setFont(DialogFont());
}

QLabel* Static(const QString& text, const QRect& geometry, QWidget* parent,
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    // Plain text keeps a caption that happens to look like markup from being drawn as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    return label;
}

QPushButton* Button(const QString& text, const QRect& geometry, const QString& name,
                    QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
    // then take Enter from OK.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* Edit(const QRect& geometry, const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setObjectName(name);
    return edit;
}

// A check box whose text wraps within its width, as the dialog's long one must.
class WrappingCheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    // Works in two passes, since the style draws a check box's label on one line. The style first
    // draws the box with the text removed; then the text is put back, and the label is drawn with
    // word wrap in the rectangle the style reserves for it.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString text = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_CheckBox, option);
        option.text = text;
        const QRect textRect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                             palette(), isEnabled(), text, QPalette::WindowText);
    }
};

// A number as the edits show it: at most six significant digits, no trailing zeros.
QString FloatText(float value)
{
    // 12.50 is shown as 12.5 and 3.0 as 3.
    return QString::number(double(value), 'g', 6);
}

// The two overloads let a refusal message write the ends of a range in the same form as the values
// in the edits.
QString RangeEnd(float value)
{
    return FloatText(value);
}

QString RangeEnd(int value)
{
    return QString::number(value);
}

} // namespace

// ---------------------------------------------------------------- warning

CWarningDlg::CWarningDlg(QWidget* parent) : QDialog(parent)
{
    const FixedTexts& t = Fixed();
    UseDialogFont(this);
    setWindowTitle(t.warningTitle);
    setFixedSize(Dlu(0, 0, 186, 129).size());
    Static(t.warningText, Dlu(7, 7, 172, 58), this)->setObjectName(QStringLiteral("riskText"));
    Static(t.notSavedText, Dlu(7, 69, 172, 35), this)
        ->setObjectName(QStringLiteral("notSavedText"));
    QPushButton* ok = Button(t.ok, Dlu(68, 106, 50, 14), QStringLiteral("okButton"), this);
    // Button() has switched auto-default off, so Enter reaches this button only because it is made
    // the default here.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// ---------------------------------------------------------------- expert settings

COffsetDlg::COffsetDlg(const ExpertValues& opening, const QString& correctionsFolder,
                       MessageSink& sink, QWidget* parent)
    : QDialog(parent), m_opening(opening), m_result(opening),
      m_correctionsFolder(correctionsFolder), m_sink(sink)
{
    // Nothing is chosen when the dialog opens, whatever it was given.
    m_result.correction.reset();
    m_result.correctionPath.clear();
    UseDialogFont(this);
    setWindowTitle(Fixed().offsetTitle);
    setFixedSize(Dlu(0, 0, 300, 137).size());
    // The controls are made in their tab order.
    buildValueRows();
    buildProgramAndCorrection();
    // Comes last, because it writes into the controls and connects them: both build steps must
    // have set the member pointers.
    showOpening(opening);
}

void COffsetDlg::buildValueRows()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const FixedTexts& t = Fixed();

    // Each of the three rows is a prompt, the low end, the edit and the high end. The low end is
    // right-aligned and stops at 235, the edit covers 236 to 264 and the high end starts at 265,
    // so the limits stand close on both sides of the edit.
    Static(t.offsetPrompt, Dlu(7, 7, 207, 18), this);
    Static(t.offsetLow, Dlu(214, 7, 21, 12), this, right);
    m_offset = Edit(Dlu(236, 7, 28, 12), QStringLiteral("offsetEdit"), this);
    Static(t.offsetHigh, Dlu(265, 7, 28, 12), this, left);

    Static(t.toothPrompt, Dlu(7, 28, 209, 20), this);
    Static(t.toothLow, Dlu(216, 27, 19, 12), this, right);
    m_tooth = Edit(Dlu(236, 27, 28, 12), QStringLiteral("toothEdit"), this);
    Static(t.toothHigh, Dlu(265, 27, 28, 12), this, left);

    Static(t.digitalStartPrompt, Dlu(7, 51, 200, 18), this);
    Static(t.digitalStartLow, Dlu(208, 48, 27, 12), this, right);
    m_digitalStart = Edit(Dlu(236, 48, 28, 12), QStringLiteral("digitalStartEdit"), this);
    // Only digits can be typed, so no sign or decimal separator gets in. An empty edit passes the
    // validator and is turned down later by readInt, as is a number out of range.
    m_digitalStart->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    Static(t.digitalStartHigh, Dlu(265, 48, 31, 12), this, left);
}

void COffsetDlg::buildProgramAndCorrection()
{
    const FixedTexts& t = Fixed();
    m_alternative = new WrappingCheckBox(t.alternativeProgram, this);
    m_alternative->setGeometry(Dlu(7, 72, 286, 18));
    m_alternative->setObjectName(QStringLiteral("alternativeProgramCheck"));

    // Two lines of room: a wider system font (Segoe UI, Tahoma) wraps it.
    Static(t.chooseCorrection, Dlu(7, 95, 92, 17), this);
    m_correctionPath = Edit(Dlu(101, 97, 138, 12), QStringLiteral("correctionEdit"), this);
    // The path changes only through selectCorrectionFile, which keeps it in step with the parsed
    // points.
    m_correctionPath->setReadOnly(true);
    m_select = Button(t.select, Dlu(243, 96, 50, 14), QStringLiteral("selectButton"), this);

    m_ok = Button(t.ok, Dlu(243, 116, 50, 14), QStringLiteral("okButton"), this);
    m_ok->setDefault(true);
    // As the default button is disabled, Enter does nothing either until something has been
    // changed.
    m_ok->setEnabled(false);
    m_cancel = Button(t.cancel, Dlu(7, 116, 50, 14), QStringLiteral("cancelButton"), this);
}

void COffsetDlg::showOpening(const ExpertValues& opening)
{
    m_offset->setText(FloatText(opening.offset));
    m_tooth->setText(FloatText(opening.tooth));
    m_digitalStart->setText(QString::number(opening.digitalStart));
    m_alternative->setChecked(opening.alternativeProgram);

    // Connected once the controls show the opening values: only the user's
    // changes enable OK.
    for (QLineEdit* edit : {m_offset, m_tooth, m_digitalStart})
        connect(edit, &QLineEdit::textChanged, this, &COffsetDlg::enableOk);
    // clicked is emitted when the user operates the box, not by setChecked, unlike textChanged,
    // which also fires for setText.
    connect(m_alternative, &QCheckBox::clicked, this, &COffsetDlg::enableOk);
    connect(m_select, &QPushButton::clicked, this, &COffsetDlg::chooseCorrectionFile);
    connect(m_ok, &QPushButton::clicked, this, &COffsetDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &COffsetDlg::reject);
}

// Works one way: OK stays enabled even if the user types the opening value back in.
void COffsetDlg::enableOk()
{
    m_ok->setEnabled(true);
}

void COffsetDlg::chooseCorrectionFile()
{
    QFileDialog dialog(this);
    dialog.setDirectory(m_correctionsFolder);
    dialog.setNameFilter(Fixed().correctionFilter);
    dialog.setDefaultSuffix(QStringLiteral("cor"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QString path;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        path = dialog.selectedFiles().constFirst();
    // Called after a cancelled file dialog too, with the path still empty, so cancelling drops an
    // earlier choice as well.
    selectCorrectionFile(path);
}

void COffsetDlg::selectCorrectionFile(const QString& path)
{
    // Done before anything can return: forgetting the earlier file is itself a change that OK must
    // be able to hand back.
    enableOk();
    // Pressing Select forgets the earlier choice; the path edit shows only a
    // file that OK will take.
    m_correction.reset();
    m_correctionPath->clear();
    if (path.isEmpty())
        return;
    QByteArray bytes;
    if (!ReadTextFile(path, bytes))
        return;
    auto points = ParseCorrection(bytes);
    // A file without points counts as invalid, like one that cannot be parsed, so m_correction is
    // either absent or holds at least one point.
    if (!points || points->empty()) {
        m_sink.showMessage({Fixed().notAValidFile, MessageIcon::None});
        return;
    }
    // The path is shown only once the points are held; accept() relies on the two belonging
    // together.
    m_correction = std::move(points);
    m_correctionPath->setText(path);
}

void COffsetDlg::refuse(QLineEdit* edit, const QString& text)
{
    m_sink.showMessage({text, MessageIcon::Warning});
    edit->setFocus();
    // With the whole text selected, the next key typed replaces the refused entry.
    edit->selectAll();
}

std::optional<float> COffsetDlg::readFloat(QLineEdit* edit, ValueRange<float> range)
{
    QString text = edit->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // Narrowed to float before the range test, so the value tested is exactly the one returned.
    const auto value = float(text.toDouble(&ok));
    if (!ok) {
        refuse(edit, Fixed().enterNumber);
        return std::nullopt;
    }
    if (!range.contains(value)) {
        refuse(edit, Fixed().numberBetween.arg(RangeEnd(range.low), RangeEnd(range.high)));
        return std::nullopt;
    }
    return value;
}

std::optional<int> COffsetDlg::readInt(QLineEdit* edit, ValueRange<int> range)
{
    bool ok = false;
    // The conversion fails on an empty text, on a fraction such as "12.5" and on a number too
    // large for int; all of these get the message asking for an integer.
    const int value = edit->text().trimmed().toInt(&ok);
    if (!ok) {
        refuse(edit, Fixed().enterInteger);
        return std::nullopt;
    }
    if (!range.contains(value)) {
        refuse(edit, Fixed().integerBetween.arg(RangeEnd(range.low), RangeEnd(range.high)));
        return std::nullopt;
    }
    return value;
}

void COffsetDlg::accept()
{
    // Read in the order of the dialog; the first value refused ends the reading.
    const auto offset = readFloat(m_offset, kExpertOffsetRange);
    if (!offset)
        return;
    const auto tooth = readFloat(m_tooth, kExpertToothRange);
    if (!tooth)
        return;
    const auto digitalStart = readInt(m_digitalStart, kExpertDigitalStartRange);
    if (!digitalStart)
        return;
    // Written only after all three reads have succeeded, so a refusal leaves the result untouched
    // and never half updated.
    m_result.offset = *offset;
    m_result.tooth = *tooth;
    m_result.digitalStart = *digitalStart;
    m_result.alternativeProgram = m_alternative->isChecked();
    m_result.correction = m_correction;
    m_result.correctionPath = m_correction ? m_correctionPath->text() : QString();
    QDialog::accept();
}

void COffsetDlg::reject()
{
    // The opening values still carry any correction they were given, and the copy brings it back;
    // it has to be cleared again, as in the constructor.
    m_result = m_opening;
    m_result.correction.reset();
    m_result.correctionPath.clear();
    QDialog::reject();
}
