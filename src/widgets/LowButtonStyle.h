#pragma once

#include <QProxyStyle>

// The application's style, but a push button's label may use the whole
// height of the button. The band's small buttons are 8 dialog units high, as
// low as their text: the Windows styles keep the label inside the frame and
// the default-button ring, and cut the letters' tops and feet there.
class LowButtonStyle : public QProxyStyle
{
public:
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
