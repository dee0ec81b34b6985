#pragma once

#include <QStringList>

// quorvel-cli project grid FILE.tbp [--curve N]: the data grid of a curve as
// the window's grid shows it, 21 lines of 17 tab-separated cells.
int RunGridCommand(const QStringList& args);

// quorvel-cli project print FILE.tbp --pdf OUT.pdf [--sheet curve|project]:
// the printed sheet as a PDF, drawn as the window prints it.
int RunPrintCommand(const QStringList& args);
