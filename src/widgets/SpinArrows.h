#pragma once

#include <QWidget>

class QToolButton;

// An up-down control without a number of its own: two small arrow buttons
// that report steps (+1 for up, -1 for down), repeating while held.
class SpinArrows : public QWidget
{
    Q_OBJECT

public:
    explicit SpinArrows(QWidget* parent = nullptr);

    void stepUp() { emit stepped(1); }
    void stepDown() { emit stepped(-1); }
    // The name for screen readers, and the arrows' as "name +" and "name -".
    void setNames(const QString& name);

signals:
    void stepped(int delta);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
