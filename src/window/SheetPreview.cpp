/*
 * Lays out the preview above a row of buttons. The widget asks for its pages through
 * paintRequested and PaintSheet draws them; the dialog itself starts no print and only reports
 * accepted or rejected.
 */
#include "SheetPreview.h"

#include "PrintPage.h"
#include "WindowTexts.h"

#include <QDialogButtonBox>
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

SheetPreviewDlg::SheetPreviewDlg(QPrinter* printer, const PrintedProject& project, PrintSheet sheet,
                                 const PrintTexts& texts, QWidget* parent)
    : QDialog(parent), m_preview(new QPrintPreviewWidget(printer, this))
{
    setWindowTitle(texts.previewTitle);
    // This runs whenever the widget needs its pages, not once here, and it holds a reference to
    // project but a copy of sheet.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [&project, sheet](QPrinter* target) { PaintSheet(*target, project, sheet); });

    auto* buttons = new QDialogButtonBox(this);
    // ActionRole buttons emit neither accepted nor rejected, so zooming needs its own clicked
    // connections and leaves the dialog open.
    QPushButton* zoomOut = buttons->addButton(texts.zoomOut, QDialogButtonBox::ActionRole);
    QPushButton* zoomIn = buttons->addButton(texts.zoomIn, QDialogButtonBox::ActionRole);
    buttons->addButton(texts.print, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(texts.close, QDialogButtonBox::RejectRole);
    connect(zoomOut, &QPushButton::clicked, m_preview, [this] { m_preview->zoomOut(); });
    connect(zoomIn, &QPushButton::clicked, m_preview, [this] { m_preview->zoomIn(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_preview);
    layout->addWidget(buttons);
    resize(700, 900);
}
