/*
 * Draws a push button with an icon at the left and one or two caption lines beside it. At each
 * paint the caption is split and measured, ComputeIconButtonLayout turns the sizes into positions,
 * and the caption and icon are drawn there over the frame. The layout, splitting and stencil
 * functions need no widget, so they can be used without a button. A disabled button gets its
 * embossed look from two offset copies of text and icon.
 */
#include "IconButton.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>

IconButtonLayout ComputeIconButtonLayout(QSize button, QSize icon, QSize line1, QSize line2,
                                         bool twoLines, bool pressed)
{
    const int R = button.width();
    const int B = button.height();
    const int cx = icon.width();
    const int cy = icon.height();
    const int h1 = line1.height();
    // The middle between the icon's width and the right edge: 100 wide with a 32 pixel icon gives
    // 34 + 32 = 66. The icon's 6 pixel margin is not counted.
    const int captionCentre = (R - cx) / 2 + cx;

    IconButtonLayout at;
    at.icon = {6, (B - cy + 1) / 2};
    if (twoLines) {
        // For height 48 and line height 13 the tops are 16 - 4 - 3 = 9 and 32 - 8 + 3 = 27, which
        // leaves 9 pixels above and 8 below.
        at.line1 = {captionCentre - line1.width() / 2, B / 3 - h1 / 3 - 3};
        at.line2 = {captionCentre - line2.width() / 2, (2 * B) / 3 - (2 * h1) / 3 + 3};
    } else {
        at.line1 = {captionCentre - line1.width() / 2, B / 2 - h1 / 2};
    }
    if (pressed) {
        const QPoint shift(1, 1);
        at.icon += shift;
        at.line1 += shift;
        at.line2 += shift;
    }
    return at;
}

CaptionLines SplitCaption(const QString& caption)
{
    const qsizetype cut = caption.indexOf(QLatin1Char('\n'));
    // Only the first break counts; later ones stay in the second part. A break at the very start
    // still gives two lines, the first one empty.
    if (cut < 0)
        return {caption, QString(), false};
    return {caption.left(cut), caption.mid(cut + 1), true};
}

QImage MonochromeStencil(const QImage& icon, const QColor& ink)
{
    // Unpremultiplied pixels are needed for the test below: in premultiplied form a half
    // transparent white would look grey.
    QImage source = icon.convertToFormat(QImage::Format_ARGB32);
    QImage stencil(source.size(), QImage::Format_ARGB32);
    stencil.fill(Qt::transparent);
    const QRgb inkRgb = ink.rgba();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(stencil.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = in[x];
            const bool white = (pixel & RGB_MASK) == (qRgb(255, 255, 255) & RGB_MASK);
            if (qAlpha(pixel) >= 128 && !white)
                out[x] = inkRgb;
        }
    }
    return stencil;
}

CIconButton::CIconButton(QWidget* parent)
    : QPushButton(parent), m_textColour(palette().color(QPalette::ButtonText))
{
    // The system's own icon size until the window sets one.
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    setIconSize(QSize(side, side));
    setAttribute(Qt::WA_Hover, false);
}

CIconButton::CIconButton(const QIcon& icon, const QString& text, QWidget* parent)
    : CIconButton(parent)
{
    setIcon(icon);
    setText(text);
}

void CIconButton::setTextColour(const QColor& colour)
{
    m_textColour = colour;
    update();
}

void CIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const bool pressed = isDown();
    const QPalette& pal = palette();
    qDrawWinButton(&painter, r, pal, pressed, &pal.brush(QPalette::Button));

    const CaptionLines lines = SplitCaption(text());
    const QFontMetrics metrics(font());
    const QSize size1(metrics.horizontalAdvance(lines.first), metrics.height());
    const QSize size2(metrics.horizontalAdvance(lines.second), metrics.height());
    const IconButtonLayout at =
        ComputeIconButtonLayout(r.size(), iconSize(), size1, size2, lines.twoLines, pressed);
    paintCaption(painter, at, lines);
    paintIcon(painter, at.icon);

    if (pressed) {
        // Drawn last so that these lines cover the frame: dark at the top and left, light at the
        // bottom and right, which makes the button look sunken.
        painter.setPen(pal.color(QPalette::Shadow));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
}

void CIconButton::paintCaption(QPainter& painter, const IconButtonLayout& at,
                               const CaptionLines& lines)
{
    // drawText takes the baseline, while the layout gives top-left corners.
    const int ascent = painter.fontMetrics().ascent();
    const auto draw = [&](QPoint topLeft, const QString& line) {
        painter.drawText(topLeft.x(), topLeft.y() + ascent, line);
    };
    const auto drawAll = [&](QPoint offset) {
        draw(at.line1 + offset, lines.first);
        if (lines.twoLines)
            draw(at.line2 + offset, lines.second);
    };
    if (isEnabled()) {
        painter.setPen(m_textColour);
        drawAll({});
        return;
    }
    // Embossed: a light copy one pixel down-right under a shadowed one.
    painter.setPen(palette().color(QPalette::Light));
    // The light copy has to come first, so that the dark one covers it where they overlap.
    drawAll({1, 1});
    painter.setPen(palette().color(QPalette::Dark));
    drawAll({});
}

void CIconButton::paintIcon(QPainter& painter, QPoint at)
{
    // The caption does not move when there is no icon, because the layout uses iconSize() either
    // way.
    if (icon().isNull())
        return;
    const QRect target(at, iconSize());
    const QPixmap pixmap = icon().pixmap(iconSize(), devicePixelRatioF());
    if (isEnabled()) {
        painter.drawPixmap(target, pixmap);
        return;
    }
    // On a scaled screen the pixmap can have more pixels than iconSize(); this brings it to one
    // pixel per logical pixel.
    const QImage image = pixmap.toImage().scaled(iconSize());
    painter.drawImage(target.translated(1, 1),
                      MonochromeStencil(image, palette().color(QPalette::Light)));
    painter.drawImage(target, MonochromeStencil(image, palette().color(QPalette::Dark)));
}
