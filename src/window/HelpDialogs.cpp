/*
 * Builds two help boxes around text read from the installation's files while the box is being
 * constructed. The tutorial puts one long text in a scrolling, read-only edit; the info box sets
 * two texts next to each other in labels. Both share the helpers for the icon and the OK button,
 * which closes the box through accept().
 */
#include "HelpDialogs.h"

#include "DialogUnits.h"
#include "FixedTexts.h"
#include "Icons.h"
#include "InstallationSettings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QDialogButtonBox* OkButton(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    return buttons;
}

// The program's icon as the boxes show it, top left.
QLabel* ProgramIcon(QWidget* parent)
{
    auto* icon = new QLabel(parent);
    // The pixmap is requested in dialog units, so the icon grows with the dialog font.
    icon->setPixmap(QuorvelIcon(128).pixmap(Dlu(0, 0, 21, 20).size()));
    icon->setAccessibleName(QStringLiteral("Quorvel"));
    return icon;
}

} // namespace

CTutorialDlg::CTutorialDlg(const Installation& inst, const QString& helpFile,
                           const QString& manualWord, QWidget* parent)
    : QDialog(parent)
{
    const QString product = inst.applicationName + inst.applicationVersion;
    QString text = ReadInstallationText(helpFile);
    // Replaces each occurrence, but only in capitals, as the search is case-sensitive.
    text.replace(QStringLiteral("THIS PRODUCT"), product);
    setWindowTitle(product + QStringLiteral(" - ") + manualWord);
    auto* layout = new QVBoxLayout(this);
    auto* edit = new QPlainTextEdit(text, this);
    edit->setReadOnly(true);
    // The icon and the product on the left, the manual's word in the middle.
    auto* heading = new QHBoxLayout;
    heading->addWidget(ProgramIcon(this));
    heading->addWidget(new QLabel(product, this));
    auto* manual = new QLabel(manualWord, this);
    manual->setAlignment(Qt::AlignCenter);
    // The stretch gives this label all the spare width, so the word is centred in the room right
    // of the product name.
    heading->addWidget(manual, 1);
    layout->addLayout(heading);
    layout->addWidget(edit);
    layout->addWidget(OkButton(this));
    // Only the opening size: the user may enlarge the box, and the layout gives the edit the room.
    resize(Dlu(0, 0, 365, 275).size());
}

CInfoDlg::CInfoDlg(const Installation& inst, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(inst.applicationName + inst.applicationVersion + Fixed().infoCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgramIcon(this));
    auto* row = new QHBoxLayout;
    auto* left =
        new QLabel(ReadInstallationText(inst.programFolder + QStringLiteral("MF1.mfa")), this);
    auto* right =
        new QLabel(ReadInstallationText(inst.programFolder + QStringLiteral("MF2.mfa")), this);
    // Both texts are aligned to the top, so they start level even if one has more lines.
    left->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    right->setAlignment(Qt::AlignRight | Qt::AlignTop);
    row->addWidget(left);
    row->addWidget(right);
    layout->addLayout(row);
    layout->addWidget(OkButton(this));
}
