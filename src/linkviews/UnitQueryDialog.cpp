// What Get Data and Get Settings share: Get, Set and OK in a row.
#include "UnitQueryDialog.h"

#include <QPushButton>

// ---------------------------------------------------------------- UnitQueryDialog

UnitQueryDialog::UnitQueryDialog(LinkContext context, MessageSink& sink, SessionKind kind,
                                 QWidget* parent)
    : LinkDialog(std::move(context), sink, kind, parent)
{
}

// Captions and places are matched by index: 0 is Get, 1 is Set, 2 is OK. Until this has run, the
// button accessors return null.
void UnitQueryDialog::addButtons(const std::array<QString, 3>& captions,
                                 const std::array<QRect, 3>& row)
{
    m_get = Button(captions[0], row[0], this);
    m_set = Button(captions[1], row[1], this);
    m_set->setEnabled(false);
    m_ok = Button(captions[2], row[2], this);
    m_ok->setDefault(true);
    // get and set are virtual and looked up at the click, so the derived dialog's own versions
    // run.
    connect(m_get, &QPushButton::clicked, this, [this] { get(); });
    connect(m_set, &QPushButton::clicked, this, [this] { set(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}
