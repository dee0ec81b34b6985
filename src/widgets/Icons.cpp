/*
 * Paints the program's pictograms with QPainter instead of loading them from files. IconImage
 * picks a drawing function by number, sets up a transparent square image with a scaled painter and
 * lets the function draw in a fixed 32 by 32 grid; QuorvelIcon wraps the result as an icon. The
 * drawing functions paint from back to front, so the order of their shapes decides what stays
 * visible.
 */
#include "Icons.h"

#include <cmath>
#include <numbers>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

// Simple pictograms in the sixteen classic colours, each with a black outline
// so that the disabled (monochrome) form of a button keeps its shape; inner
// details are white for the same reason.

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kOlive = qRgb(128, 128, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kLime = qRgb(0, 255, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kTeal = qRgb(0, 128, 128);

// The pen and brush stay set until the next call, so several shapes can share one. fillRect uses
// neither, which is why the small details drawn with it have no outline.
void Outlined(QPainter& p, QRgb fill)
{
    p.setPen(QPen(QColor(kBlack), 1));
    p.setBrush(QColor(fill));
}

void DrawSpark(QPainter& p)
{
    // With antialiasing on, the half coordinates put the one pixel outline on pixel centres, which
    // keeps it sharp at 32 pixels.
    p.setRenderHint(QPainter::Antialiasing);
    Outlined(p, kNavy);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    Outlined(p, kYellow);
    p.drawPolygon(QPolygonF({{19.5, 3.5},
                             {8.5, 18.5},
                             {15.5, 18.5},
                             {12.5, 29.5},
                             {24.5, 12.5},
                             {17.5, 12.5},
                             {22.5, 3.5}}));
}

// The ignition unit: a grey box with a white window, the cable at its left.
void DrawUnit(QPainter& p)
{
    Outlined(p, kSilver);
    // A one pixel outline makes a rectangle one pixel wider and higher than its numbers: this one
    // covers columns 1 to 18, so an arrow from 19 starts right beside it.
    p.drawRect(1, 9, 17, 19);
    Outlined(p, kWhite);
    p.drawRect(4, 12, 11, 6);
    p.fillRect(6, 14, 5, 1, QColor(kTeal));
    p.fillRect(6, 16, 8, 1, QColor(kTeal));
    p.fillRect(5, 22, 3, 3, QColor(kRed));
    p.fillRect(11, 22, 3, 3, QColor(kGreen));
}

// A horizontal arrow at mid height between two x positions, head at `to`.
void DrawArrow(QPainter& p, int from, int to, QRgb fill)
{
    const int dir = to > from ? 1 : -1;
    // The head is 6 long on either side: from 19 to 31 the neck is at 31 - 6 = 25, from 31 to 19
    // at 19 + 6 = 25.
    const int neck = to - dir * 6;
    Outlined(p, fill);
    p.drawPolygon(QPolygon(
        {{from, 15}, {neck, 15}, {neck, 11}, {to, 18}, {neck, 25}, {neck, 21}, {from, 21}}));
}

void DrawGetData(QPainter& p)
{
    DrawUnit(p);
    DrawArrow(p, 19, 31, kLime);
}

void DrawSendData(QPainter& p)
{
    DrawUnit(p);
    DrawArrow(p, 31, 19, kRed);
}

void DrawGear(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16, 16);
    QPainterPath gear;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 4; ++i) {
        // Each tooth: two outer corners, then two points at the root.
        const double angle = (i - 0.5) * std::numbers::pi / (kTeeth * 2);
        // The 32 points lie 11.25 degrees apart. Points 0 and 1, at -5.625 and 5.625 degrees, are
        // on radius 15 and form a tooth; points 2 and 3 drop to 11, and point 4 starts the next
        // tooth.
        const double radius = (i % 4 < 2) ? 15.0 : 11.0;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    Outlined(p, kTeal);
    p.drawPath(gear);
    Outlined(p, kWhite);
    p.drawEllipse(centre, 6.0, 6.0);
    Outlined(p, kGrey);
    p.drawEllipse(centre, 2.5, 2.5);
}

void DrawOpenFolder(QPainter& p)
{
    Outlined(p, kOlive);
    p.drawPolygon(QPolygon({{1, 7}, {10, 7}, {13, 10}, {26, 10}, {26, 27}, {1, 27}}));
    Outlined(p, kWhite);
    p.drawRect(5, 4, 17, 12);
    // The front is drawn last to hide the lower edge of the sheet, so the paper seems to stick out
    // of the folder.
    Outlined(p, kYellow);
    p.drawPolygon(QPolygon({{7, 15}, {31, 15}, {26, 27}, {1, 27}}));
}

void DrawPrinter(QPainter& p)
{
    Outlined(p, kWhite);
    p.drawRect(8, 2, 15, 12);
    Outlined(p, kSilver);
    p.drawRect(2, 13, 27, 11);
    p.fillRect(24, 16, 3, 2, QColor(kLime));
    // The printed sheet comes after the body and lies over it, while the blank sheet above was
    // drawn before it and is partly covered.
    Outlined(p, kWhite);
    p.drawRect(8, 20, 15, 10);
    p.setPen(QColor(kGrey));
    for (const int y : {23, 25, 27})
        p.drawLine(10, y, 21, y);
}

void DrawFloppy(QPainter& p)
{
    Outlined(p, kNavy);
    p.drawPolygon(QPolygon({{2, 2}, {27, 2}, {30, 5}, {30, 30}, {2, 30}}));
    Outlined(p, kSilver);
    p.drawRect(8, 2, 15, 9);
    p.fillRect(18, 4, 3, 6, QColor(kNavy));
    Outlined(p, kWhite);
    p.drawRect(6, 16, 20, 14);
    p.setPen(QColor(kNavy));
    for (const int y : {20, 24})
        p.drawLine(9, y, 23, y);
}

} // namespace

QImage IconImage(int id, int side)
{
    using Draw = void (*)(QPainter&);
    Draw draw = nullptr;
    // An unknown number matches no case and leaves draw null. IconId has int as its fixed
    // underlying type, so casting any int to it is allowed.
    switch (static_cast<IconId>(id)) {
    case IconId::Program:
        draw = DrawSpark;
        break;
    case IconId::GetData:
        draw = DrawGetData;
        break;
    case IconId::GetSettings:
        draw = DrawGear;
        break;
    case IconId::OpenProject:
        draw = DrawOpenFolder;
        break;
    case IconId::PrintProject:
        draw = DrawPrinter;
        break;
    case IconId::SaveProject:
        draw = DrawFloppy;
        break;
    case IconId::SendData:
        draw = DrawSendData;
        break;
    }
    // Checked before the image is made, because a painter cannot work on an empty image.
    if (!draw || side < 1)
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The outlines scale along with the shapes: at 64 pixels the factor is 2 and a one pixel line
    // becomes two pixels wide.
    painter.scale(side / 32.0, side / 32.0);
    draw(painter);
    return image;
}

QIcon QuorvelIcon(int id)
{
    const QImage image = IconImage(id);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
