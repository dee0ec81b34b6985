/*
 * Shows the data grid of one curve, computed once when the dialog is made, in a table sized to
 * show every cell. The constructor fills the table from the grid and then fits it to the grid's
 * texts. Copying takes only the positions of the chosen cells from the table; the text is put
 * together from the grid itself.
 */
#include "GridDialog.h"

#include "WindowTexts.h"

#include <algorithm>
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// 530 twips, the columns' width on the original platform (96 dpi).
constexpr int kColumnWidth = 530 * 96 / 1440;
// Added in full to the width of a text, and by half to the height of a line.
constexpr int kCellPadding = 10;

} // namespace

CGridDlg::CGridDlg(const Project& project, int curve, int language, QWidget* parent)
    : QDialog(parent), m_grid(MakeDataGrid(project, curve)),
      m_table(new QTableWidget(kGridRows, kGridColumns, this))
{
    setWindowTitle(DataGridTitle(curve));
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fill();
    fitTable();

    auto* copy = new QAction(PrintTextsFor(language).copy, m_table);
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C acts only while the table or a child of it has the focus. The same action also
    // supplies the context menu, through the policy set below.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &CGridDlg::copy);
    m_table->addAction(copy);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    // The dialog takes the size its layout asks for and cannot be resized, which suits a table of
    // fixed size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The headings look like the buttons of a header and cannot be chosen, so a
// selection is always one of values.
void CGridDlg::fill()
{
    const QColor headingFace = palette().color(QPalette::Button).darker(108);
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            auto* item = new QTableWidgetItem(m_grid.cell(r, c));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (r == 0 || c == 0) {
                // Without the selectable flag, dragging across a heading or selecting everything
                // leaves it out.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(headingFace);
            }
            // The table takes ownership of the item.
            m_table->setItem(r, c, item);
        }
    }
}

// Every column as wide as the original's, or wider where the font needs it,
// and the table as large as its cells, so nothing is cut or scrolled.
void CGridDlg::fitTable()
{
    const QFontMetrics metrics(m_table->font());
    // Starts at 530 * 96 / 1440 = 35 pixels. A text 30 pixels wide needs 30 + 10 = 40 and widens
    // all the columns; one of 20 needs 30 and changes nothing.
    int width = kColumnWidth;
    for (const QStringList& row : m_grid.rows) {
        for (const QString& text : row)
            width = std::max(width, metrics.horizontalAdvance(text) + kCellPadding);
    }
    const int height = metrics.height() + kCellPadding / 2;
    for (int c = 0; c < kGridColumns; ++c)
        m_table->setColumnWidth(c, width);
    for (int r = 0; r < kGridRows; ++r)
        m_table->setRowHeight(r, height);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame lies inside the widget's size, once on each side; without it the cells would not
    // quite fit.
    const int frame = 2 * m_table->frameWidth();
    m_table->setFixedSize(width * kGridColumns + frame, height * kGridRows + frame);
}

QString CGridDlg::copyText() const
{
    // With nothing chosen the list stays empty, which GridCopyText takes as the whole grid.
    QList<GridCell> chosen;
    for (const QTableWidgetItem* item : m_table->selectedItems())
        chosen << GridCell{item->row(), item->column()};
    return GridCopyText(m_grid, chosen);
}

void CGridDlg::copy() const
{
    QGuiApplication::clipboard()->setText(copyText());
}
