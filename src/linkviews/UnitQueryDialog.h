#pragma once

#include "LinkDialog.h"

// A dialog that asks the unit what it holds and can apply the answer to the
// project: Get, Set and OK in a row. Set is offered once a run brought a
// usable answer.
class UnitQueryDialog : public LinkDialog
{
    Q_OBJECT

public:
    QPushButton* getButton() const { return m_get; }
    QPushButton* setButton() const { return m_set; }
    QPushButton* okButton() const { return m_ok; }

protected:
    UnitQueryDialog(LinkContext context, MessageSink& sink, SessionKind kind, QWidget* parent);
    // The three buttons with their captions where `row` says; Set starts disabled.
    void addButtons(const std::array<QString, 3>& captions, const std::array<QRect, 3>& row);
    // Get and Set answer the buttons.
    virtual void get() = 0;
    virtual void set() = 0;

    QPushButton* m_get = nullptr;
    QPushButton* m_set = nullptr;
    QPushButton* m_ok = nullptr;
};
