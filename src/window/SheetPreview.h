#pragma once

#include "Project.h"
#include "SheetLayout.h"

#include <QDialog>

class QPrinter;
class QPrintPreviewWidget;
struct PrintTexts;

// The print preview of a sheet, every page as it will come out of the
// printer. Print... closes it accepted (the caller then asks for the
// printer); Close rejected. Built on the preview widget rather than the
// ready-made preview dialog, whose own print button brings a print dialog
// with a print-to-file choice and a page selection, neither of which the
// sheets offer.
class SheetPreviewDlg : public QDialog
{
    Q_OBJECT

public:
    // The printer and the project must outlive the dialog.
    SheetPreviewDlg(QPrinter* printer, const PrintedProject& project, PrintSheet sheet,
                    const PrintTexts& texts, QWidget* parent = nullptr);

    QPrintPreviewWidget* preview() const { return m_preview; }

private:
    QPrintPreviewWidget* m_preview = nullptr;
};
