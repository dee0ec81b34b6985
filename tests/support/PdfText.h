#pragma once

#include <QRectF>
#include <QString>
#include <vector>

// What pdftotext reads from a PDF: the proof that a sheet's texts are real
// text, and where each word sits. Both fail the test when pdftotext cannot
// run (scripts/install-deps.sh installs poppler-utils).

struct PdfWord
{
    int page = 0; // from 0
    QRectF box;   // in points
    QString text;
};

struct PdfLayout
{
    int pages = 0;
    std::vector<PdfWord> words;
};

// Whether pdftotext can run here: it is a program of this system's
// packages, which a Windows test program (say, under wine) cannot start.
bool PdfReaderAvailable();
inline constexpr const char* kNoPdfReader = "pdftotext is not there for this system's programs";

// The pages and the words of every page with their boxes.
PdfLayout PdfWords(const QString& pdfPath);

// The text in the order it was drawn, runs of white space made one blank.
QString PdfText(const QString& pdfPath);
