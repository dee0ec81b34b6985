#pragma once

#include "Installation.h"
#include "Project.h"
#include "SheetLayout.h"

#include <QByteArray>
#include <QDate>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// How many pages a sheet of the project takes (its tables may go on).
int SheetPageCount(const PrintedProject& project, PrintSheet sheet);

// Draws page `page` (from 0) of a sheet into `target`: the sheet's page of
// SheetLayout units scaled as a whole to the largest size that fits, centred,
// so the printout looks the same on any paper and at any resolution. The
// first page holds the summary texts, the graph and the tables' start;
// further pages the rest of the tables. Every page ends in a line with the
// file name, the engine, the date `printed` and "page n of m". Texts are
// English whatever the interface language, as tuners exchange these sheets.
// The painter's state is restored on return.
void PaintSheetPage(QPainter& painter, const QRectF& target, const PrintedProject& project,
                    PrintSheet sheet, int page, const QDate& printed);

// Every page of the sheet onto a printer or PDF writer, each into the
// device's printable area. False when the device cannot be painted on.
bool PaintSheet(QPagedPaintDevice& device, const PrintedProject& project, PrintSheet sheet,
                const QDate& printed = QDate::currentDate());

// The print job's name: "<name><version> - Printing Curve" or "- Printing Project".
QString SheetDocumentName(const Installation& installation, PrintSheet sheet);

// The sheet as a PDF document (A4, real text), titled `title`; empty when it
// could not be made.
QByteArray SheetPdf(const PrintedProject& project, PrintSheet sheet, const QString& title,
                    const QDate& printed = QDate::currentDate());
