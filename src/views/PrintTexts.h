#pragma once

#include <QString>

// The texts of the data grid, the print preview and the PDF export in the
// five interface languages (0 English, 1 Nederlands, 2 Deutsch, 3 Français,
// 4 Italiano; any other index gives English). The printed sheets themselves
// are English in every language.
struct PrintTexts
{
    QString exportProjectPdf; // File menu, after Print Project
    QString exportCurvePdf;   // File menu, after Print Curve
    QString pdfFilter;
    QString copy;
    QString previewTitle;
    QString print;
    QString close;
    QString zoomIn;
    QString zoomOut;
};

const PrintTexts& PrintTextsFor(int language);
