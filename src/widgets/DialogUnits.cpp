/*
 * Turns layout rectangles given in dialog units into pixels: Dlu multiplies by the factors that
 * DialogUnitsOf measures on DialogFont and rounds each value by itself.
 */
#include "DialogUnits.h"

#include <cmath>
#include <QFontMetricsF>
#include <QGuiApplication>

QFont DialogFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSize(8);
    return font;
}

DialogUnitSize DialogUnitsOf(const QFont& font)
{
    // The average character width is that of the 52 letters, rounded as
    // the window system rounds it.
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetricsF metrics(font);
    // Adding 26 before dividing by 52 rounds halves up: a total width of 338 gives 7, 337 gives 6.
    const double average = std::floor((metrics.horizontalAdvance(kLetters) + 26.0) / 52.0);
    return {average / 4.0, std::ceil(metrics.height()) / 8.0};
}

QRect Dlu(int x, int y, int width, int height)
{
    // Measured once, at the first call; a later font change has no effect here.
    static const DialogUnitSize unit = DialogUnitsOf(DialogFont());
    auto px = [](int v, double size) { return int(std::lround(v * size)); };
    return QRect(px(x, unit.across), px(y, unit.down), px(width, unit.across),
                 px(height, unit.down));
}
