/*
 * Runs the data grid, print and PDF export commands on an editor they only read, taking the
 * project, view and language at the moment of the command. Printing and export start from the same
 * PrintedProject. Printing passes one QPrinter through the preview, the system dialog and the
 * painting; export settles the target path, renders the whole PDF in memory and only then writes
 * it.
 */
#include "PrintCommands.h"

#include "FileSaving.h"
#include "GridDialog.h"
#include "PrintPage.h"
#include "ProjectEditor.h"
#include "SheetPreview.h"
#include "WindowTexts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The project's name with ".pdf" (and the curve's number for its sheet), in
// the documents folder.
QString SuggestedPdf(const ProjectEditor& editor, PrintSheet sheet)
{
    // Only the last suffix is dropped, and the active curve counts from zero: project
    // "pump.v2.dat" with curve 0 active gives "pump.v2-curve1.pdf".
    QString name = QFileInfo(editor.state().projectName()).completeBaseName();
    if (sheet == PrintSheet::Curve)
        name += QStringLiteral("-curve%1").arg(editor.model().activeCurve() + 1);
    // Folder and name are joined as they stand, so docsFolder has to end with a separator.
    return editor.state().installation().docsFolder + name + QStringLiteral(".pdf");
}

QString ChoosePdf(QWidget* parent, const ProjectEditor& editor, PrintSheet sheet)
{
    const PrintTexts& t = PrintTextsFor(editor.state().language());
    QFileDialog dialog(parent);
    dialog.setWindowTitle(sheet == PrintSheet::Curve ? t.exportCurvePdf : t.exportProjectPdf);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(t.pdfFilter);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(SuggestedPdf(editor, sheet));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The sheets print every page: no selection, no page range, and no file
// output, which is what Export PDF is for.
bool ConfirmPrinter(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    // setOptions() replaces the whole set, so an option not named here is switched off.
    dialog.setOptions(QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    return dialog.exec() == QDialog::Accepted;
}

// The project as its sheets show it: an untitled one by the language's name.
PrintedProject SheetProject(const ProjectEditor& editor)
{
    return {editor.project(), editor.model().view(), editor.state().projectName()};
}

} // namespace

void ShowDataGrid(QWidget* parent, const ProjectEditor& editor)
{
    CGridDlg dialog(editor.project(), editor.model().activeCurve(), editor.state().language(),
                    parent);
    dialog.exec();
}

void PrintSheetFromWindow(QWidget* parent, const ProjectEditor& editor, PrintSheet sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(SheetDocumentName(editor.state().installation(), sheet));
    const PrintedProject project = SheetProject(editor);
    SheetPreviewDlg preview(&printer, project, sheet, PrintTextsFor(editor.state().language()),
                            parent);
    // The printer dialog opens only after the preview is accepted, and it changes the same printer
    // that PaintSheet() then uses.
    if (preview.exec() != QDialog::Accepted || !ConfirmPrinter(printer, parent))
        return;
    PaintSheet(printer, project, sheet);
}

void ExportSheetPdf(QWidget* parent, const ProjectEditor& editor, MessageSink& sink,
                    PrintSheet sheet, const QString& path)
{
    const QString target = path.isEmpty() ? ChoosePdf(parent, editor, sheet) : path;
    if (target.isEmpty())
        return;
    const QByteArray pdf = SheetPdf(SheetProject(editor), sheet,
                                    SheetDocumentName(editor.state().installation(), sheet));
    // An empty result means there is no PDF to write; the target is then left untouched.
    if (!pdf.isEmpty())
        SaveFileAtomically(target, pdf, sink, editor.files().fileTexts());
}

void AddExportPdfItem(QMenu* menu, QWidget* parent, const ProjectEditor& editor, MessageSink& sink,
                      PrintSheet sheet)
{
    const PrintTexts& t = PrintTextsFor(editor.state().language());
    QAction* action =
        menu->addAction(sheet == PrintSheet::Curve ? t.exportCurvePdf : t.exportProjectPdf);
    // With parent as the context, the connection ends when the parent is destroyed. The editor and
    // the sink are captured by reference and must live as long as the item can be triggered.
    QObject::connect(action, &QAction::triggered, parent, [parent, &editor, &sink, sheet] {
        ExportSheetPdf(parent, editor, sink, sheet);
    });
}
