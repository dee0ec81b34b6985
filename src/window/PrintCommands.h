#pragma once

#include "SheetLayout.h"

#include <QString>

class MessageSink;
class ProjectEditor;
class QMenu;
class QWidget;

// The window's commands of the data grid, printing and PDF export. They only
// read the project.

// View data grid: the grid of the active curve, modal.
void ShowDataGrid(QWidget* parent, const ProjectEditor& editor);

// Print Curve, Print Project: the preview, then the system print dialog
// (all pages, no selection, no print to file), then the pages to the printer.
// Nothing happens when the user cancels either, and nothing is reported when
// the printer cannot start the document.
void PrintSheetFromWindow(QWidget* parent, const ProjectEditor& editor, PrintSheet sheet);

// Export PDF: the sheet as a PDF file, saved as atomically as a project;
// `path` empty asks for the file. Failures are told through the sink.
void ExportSheetPdf(QWidget* parent, const ProjectEditor& editor, MessageSink& sink,
                    PrintSheet sheet, const QString& path = QString());

// The menu item that exports the sheet, in the editor's language.
void AddExportPdfItem(QMenu* menu, QWidget* parent, const ProjectEditor& editor, MessageSink& sink,
                      PrintSheet sheet);
