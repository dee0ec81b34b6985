/*
 * Lays two auto-repeating arrow buttons one above the other and turns their clicks into the
 * stepped() signal through stepUp() and stepDown().
 */
#include "SpinArrows.h"

#include <QToolButton>

SpinArrows::SpinArrows(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    for (QToolButton* button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, &SpinArrows::stepUp);
    connect(m_down, &QToolButton::clicked, this, &SpinArrows::stepDown);
}

void SpinArrows::setNames(const QString& name)
{
    setAccessibleName(name);
    m_up->setAccessibleName(name + QStringLiteral(" +"));
    m_down->setAccessibleName(name + QStringLiteral(" -"));
}

void SpinArrows::resizeEvent(QResizeEvent*)
{
    // The lower arrow takes the odd pixel: at a height of 11, the upper gets 5 and the lower 6.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}
