#pragma once

#include "DataGrid.h"
#include "Project.h"

#include <QDialog>

class QTableWidget;

// The data grid: the advance of one curve every 50 rpm in a read-only table
// of 21 x 17 cells whose first row and column are headings. Ctrl+C and the
// context menu's Copy put the chosen cells (all of them when none is
// chosen) on the clipboard as tab-separated text with their headings, for
// a spreadsheet. Nothing is written back.
class CGridDlg : public QDialog
{
    Q_OBJECT

public:
    CGridDlg(const Project& project, int curve, int language, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    // What Copy puts on the clipboard.
    QString copyText() const;
    void copy() const;

private:
    void fill();
    void fitTable();

    DataGrid m_grid;
    QTableWidget* m_table = nullptr;
};
