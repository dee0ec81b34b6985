/*
 * Gives push buttons a label rectangle as high as the button itself. subElementRect() stretches
 * the inherited rectangle, and drawControl() uses it by drawing bevel, label and focus frame as
 * separate steps through the base style.
 */
#include "LowButtonStyle.h"

#include <QStyleOption>

QRect LowButtonStyle::subElementRect(SubElement element, const QStyleOption* option,
                                     const QWidget* widget) const
{
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_PushButtonContents) {
        rect.setTop(option->rect.top());
        rect.setBottom(option->rect.bottom());
    }
    return rect;
}

void LowButtonStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // The cast gives null for an option of another type, so the base style handles that case as
    // well.
    if (element != CE_PushButton || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // As the common style draws a button, but the label in this style's
    // contents rectangle (the common style asks its own).
    QProxyStyle::drawControl(CE_PushButtonBevel, button, painter, widget);
    QStyleOptionButton label = *button;
    label.rect = subElementRect(SE_PushButtonContents, button, widget);
    QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
    if (button->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Assigns just the shared QStyleOption part, such as state and palette; the rectangle
        // copied with it is the button's and is replaced next.
        focus.QStyleOption::operator=(*button);
        focus.rect = QProxyStyle::subElementRect(SE_PushButtonFocusRect, button, widget);
        QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}
