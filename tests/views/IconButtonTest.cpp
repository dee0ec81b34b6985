/*
 * Checks how an icon button is laid out and painted, from plain calculations up to real pixels.
 * Layout, caption splitting and the one-colour stencil are tested as functions on tables of cases;
 * the fixture then paints a button with a red square for an icon into an image and finds icon and
 * caption by colour. The last tests look at the icon pictures themselves and save a sheet of
 * painted buttons. The pixel tests rely on the layout table's numbers: 88 x 37 pixels, icon at (6,
 * 3).
 */
#include "IconButton.h"
#include "Icons.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QPixmap>
#include <set>

namespace {

TEST(IconButtonLayout, placesIconAndCaptionWithIntegerDivisions)
{
    struct Case
    {
        const char* name;
        QSize button;
        QSize icon;
        QSize line1;
        QSize line2;
        bool twoLines;
        bool pressed;
        IconButtonLayout expected;
    };
    // The expected corners fit halves rounded down: a caption 50 wide starts at 60 - 25 = 35, one
    // 45 wide at 60 - 22 = 38. Two lines meet at the middle row, 37 / 2 = 18: the first, 13 high,
    // starts at 18 - 13 = 5 and the second at 18 + 1 = 19, whatever its own height. Pressing adds
    // 1 to both coordinates of icon and caption.
    const QSize icon(32, 32);
    // 59 x 23 and 79 x 23 dialog units are 88 x 37 and 118 x 37 pixels; the
    // caption is centred on x = (R - 32) / 2 + 32 (60 and 75).
    const Case cases[] = {
        {"one line", {88, 37}, icon, {50, 13}, {0, 13}, false, false, {{6, 3}, {35, 12}, {}}},
        {"odd width", {118, 37}, icon, {51, 13}, {0, 13}, false, false, {{6, 3}, {50, 12}, {}}},
        {"two lines", {88, 37}, icon, {20, 13}, {45, 13}, true, false, {{6, 3}, {50, 5}, {38, 19}}},
        {"second line placed by the first line's height",
         {88, 37},
         icon,
         {20, 13},
         {45, 30},
         true,
         false,
         {{6, 3}, {50, 5}, {38, 19}}},
        {"pressed one line",
         {88, 37},
         icon,
         {50, 13},
         {0, 13},
         false,
         true,
         {{7, 4}, {36, 13}, {}}},
        {"pressed two lines",
         {88, 37},
         icon,
         {20, 13},
         {45, 13},
         true,
         true,
         {{7, 4}, {51, 6}, {39, 20}}},
        {"even height", {88, 38}, icon, {50, 14}, {0, 14}, false, false, {{6, 3}, {35, 12}, {}}},
        // Divisions truncate toward zero, also below zero: (20 - 32 + 1) / 2 is -5.
        {"icon larger than button",
         {20, 20},
         icon,
         {10, 13},
         {0, 13},
         false,
         false,
         {{6, -5}, {21, 4}, {}}},
    };
    for (const Case& c : cases) {
        const IconButtonLayout at =
            ComputeIconButtonLayout(c.button, c.icon, c.line1, c.line2, c.twoLines, c.pressed);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(at.icon, c.expected.icon);
        EXPECT_EQ(at.line1, c.expected.line1);
        if (c.twoLines) {
            EXPECT_EQ(at.line2, c.expected.line2);
        }
    }
}

TEST(IconButtonCaption, splitsAtTheFirstLineBreakOnly)
{
    struct Case
    {
        const char* caption;
        const char* first;
        const char* second;
        bool twoLines;
    };
    // Only the first break splits, so "A\nB\nC" keeps a break inside its second line. The trailing
    // space of "Dati " is kept as well, and an empty caption counts as one line.
    const Case cases[] = {
        {"Get\nSettings", "Get", "Settings", true},
        {"Get Data", "Get Data", "", false},
        {"A\nB\nC", "A", "B\nC", true},
        {"Invia\nDati ", "Invia", "Dati ", true},
        {"", "", "", false},
    };
    for (const Case& c : cases) {
        const CaptionLines lines = SplitCaption(QString::fromLatin1(c.caption));
        EXPECT_EQ(lines.first, QString::fromLatin1(c.first)) << c.caption;
        EXPECT_EQ(lines.second, QString::fromLatin1(c.second)) << c.caption;
        EXPECT_EQ(lines.twoLines, c.twoLines) << c.caption;
    }
}

TEST(MonochromeStencil, inksEveryOpaquePixelThatIsNotWhite)
{
    struct Case
    {
        QRgb pixel;
        bool inked;
    };
    // White is the one opaque colour here that is left out; even light grey 192 is inked. Black
    // with alpha 60 stays out, so being dark isn't enough when a pixel is mostly transparent.
    const Case cases[] = {
        {qRgba(255, 0, 0, 255), true},     {qRgba(0, 0, 0, 255), true},
        {qRgba(192, 192, 192, 255), true}, {qRgba(255, 255, 255, 255), false},
        {qRgba(0, 0, 0, 0), false},        {qRgba(0, 0, 0, 60), false},
    };
    // A colour that occurs in none of the cases, so a pixel merely copied from the icon can't pass
    // for ink.
    const QColor ink(10, 20, 30);
    for (const Case& c : cases) {
        QImage icon(2, 2, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        icon.setPixel(1, 1, c.pixel);
        const QImage stencil = MonochromeStencil(icon, ink);
        EXPECT_EQ(stencil.pixel(1, 1) == ink.rgba(), c.inked) << std::hex << c.pixel;
        EXPECT_EQ(qAlpha(stencil.pixel(0, 0)), 0);
    }
}

// A 88 x 37 button with a red square for an icon, painted into an image;
// a small font keeps the captions clear of the icon, as on the window.
class IconButtonTest : public ::testing::Test
{
protected:
    // The icon is pure red so that IsRed can tell it from the face and the caption. Placed at (6,
    // 3), it covers x 6 to 37 and y 3 to 34.
    IconButtonTest()
    {
        QPixmap square(32, 32);
        square.fill(Qt::red);
        button.setIcon(QIcon(square));
        button.setIconSize(QSize(32, 32));
        button.setText(QStringLiteral("Get Data"));
        QFont font = button.font();
        font.setPixelSize(10);
        button.setFont(font);
        button.resize(88, 37);
    }

    // RGB32 pixels read back with alpha 255, which is what qRgb() and QColor::rgb() give, so whole
    // values can be compared.
    QImage grab() { return button.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    static bool IsRed(QRgb pixel) { return pixel == qRgb(255, 0, 0); }

    // The bounding box of the caption: whatever inside the frame is neither
    // the face nor the icon.
    QRect CaptionBox(const QImage& image, int fromY = 3, int toY = 33) const
    {
        const QRgb face = button.palette().color(QPalette::Button).rgb();
        // A null rectangle joined with a pixel gives that pixel, so no start value is needed. If
        // nothing is found it stays null, and isEmpty() tells the caller.
        QRect box;
        for (int y = fromY; y <= toY; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                if (image.pixel(x, y) != face && !IsRed(image.pixel(x, y)))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    CIconButton button;
};

TEST_F(IconButtonTest, iconSitsAtTheLeftVerticallyCentred)
{
    const QImage image = grab();
    // x = 6, y = (37 - 32 + 1) / 2 = 3.
    EXPECT_TRUE(IsRed(image.pixel(6, 3)));
    // Last pixel of the icon, 6 + 32 - 1 and 3 + 32 - 1; the four probes after it lie one pixel
    // outside, one on each side.
    EXPECT_TRUE(IsRed(image.pixel(37, 34)));
    EXPECT_FALSE(IsRed(image.pixel(5, 20)));
    EXPECT_FALSE(IsRed(image.pixel(38, 20)));
    EXPECT_FALSE(IsRed(image.pixel(20, 2)));
    EXPECT_FALSE(IsRed(image.pixel(20, 35)));
}

TEST_F(IconButtonTest, pressingMovesIconAndCaptionOnePixelRightAndDown)
{
    button.setText(QStringLiteral("Get\nSettings"));
    const QImage up = grab();
    // setDown() holds the pressed look until it is changed, where a click would be over before the
    // picture is taken.
    button.setDown(true);
    const QImage down = grab();
    EXPECT_TRUE(IsRed(up.pixel(6, 3)));
    EXPECT_FALSE(IsRed(down.pixel(6, 3)));
    EXPECT_TRUE(IsRed(down.pixel(7, 4)));
    EXPECT_TRUE(IsRed(down.pixel(38, 35)));
    const QRect upBox = CaptionBox(up);
    ASSERT_FALSE(upBox.isEmpty());
    EXPECT_EQ(CaptionBox(down), upBox.translated(1, 1));
}

TEST_F(IconButtonTest, pressedButtonHasASunkenEdge)
{
    button.setDown(true);
    const QImage image = grab();
    const QPalette& pal = button.palette();
    // Rows 0 and 36 and columns 0 and 87 are the outermost of the 88 x 37 button. Shadow at the
    // top and left with light at the bottom and right is what makes it look sunken.
    EXPECT_EQ(image.pixel(40, 0), pal.color(QPalette::Shadow).rgb());
    EXPECT_EQ(image.pixel(0, 20), pal.color(QPalette::Shadow).rgb());
    EXPECT_EQ(image.pixel(40, 36), pal.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(87, 20), pal.color(QPalette::Light).rgb());
}

TEST_F(IconButtonTest, twoLinesAreStackedAndCentredOnTheSameAxis)
{
    button.setText(QStringLiteral("Get\nSettings"));
    const QImage image = grab();
    const QRect whole = CaptionBox(image);
    ASSERT_FALSE(whole.isEmpty());
    // Split the caption's rows at the first empty one below the top line.
    int gap = whole.top();
    // Asks for the box of one row at a time. If no empty row exists, gap ends one past the bottom,
    // line2 becomes empty and the ASSERT below stops the test.
    while (gap <= whole.bottom() && !CaptionBox(image, gap, gap).isEmpty())
        ++gap;
    // The empty gap row is in both ranges but adds no pixel to either box.
    const QRect line1 = CaptionBox(image, whole.top(), gap);
    const QRect line2 = CaptionBox(image, gap, whole.bottom());
    ASSERT_FALSE(line2.isEmpty());
    EXPECT_LT(line1.bottom(), line2.top());
    EXPECT_GT(line2.width(), line1.width()); // "Settings" under "Get"
    // Both centred on (88 - 32) / 2 + 32 = 60, give or take the glyphs' side bearings.
    EXPECT_NEAR(line1.center().x(), 60, 2);
    EXPECT_NEAR(line2.center().x(), 60, 2);
}

TEST_F(IconButtonTest, oneLineIsCentredBesideTheIcon)
{
    const QRect box = CaptionBox(grab());
    ASSERT_FALSE(box.isEmpty());
    EXPECT_NEAR(box.center().x(), 60, 2);
    EXPECT_NEAR(box.center().y(), 18, 3);
}

TEST_F(IconButtonTest, captionUsesTheTextColour)
{
    button.setTextColour(QColor(0, 160, 0));
    const QImage image = grab();
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 40; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y); // anti-aliased: greenish will do
            // The margin of 60 over both red and blue keeps greys from counting, as their three
            // channels are about equal.
            green += qGreen(pixel) > qRed(pixel) + 60 && qGreen(pixel) > qBlue(pixel) + 60 ? 1 : 0;
        }
    EXPECT_GT(green, 10);
}

TEST_F(IconButtonTest, disabledButtonShowsIconAndCaptionGreyed)
{
    button.setText(QStringLiteral("Get\nSettings"));
    const QImage enabled = grab();
    button.setEnabled(false);
    const QImage image = grab();
    button.setText(QStringLiteral("Get\nSettings"));
    const QRgb dark = button.palette().color(QPalette::Dark).rgb();
    // Starts at x 40, past the icon's last column 37, and gives the lowest grey level it meets, so
    // a single dark pixel of the caption decides the result.
    const auto darkestCaptionGrey = [](const QImage& shot) {
        int darkest = 255;
        for (int y = 3; y < shot.height() - 3; ++y)
            for (int x = 40; x < shot.width() - 3; ++x)
                darkest = std::min(darkest, qGray(shot.pixel(x, y)));
        return darkest;
    };
    int red = 0;
    int greyIcon = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < 38; ++x) {
            red += IsRed(image.pixel(x, y)) ? 1 : 0;
            greyIcon += image.pixel(x, y) == dark ? 1 : 0;
        }
    EXPECT_EQ(red, 0);
    EXPECT_GT(greyIcon, 900); // the red square's shape, in the shadow colour
    // The caption is still there, but in the shadow grey, no longer black.
    EXPECT_FALSE(CaptionBox(image).isEmpty());
    EXPECT_LT(darkestCaptionGrey(enabled), 60);
    EXPECT_GE(darkestCaptionGrey(image), qGray(dark) - 10);
}

TEST(Icons, everyButtonIconIsADistinct32PixelPicture)
{
    const int ids[] = {128, 171, 172, 174, 175, 176, 177};
    std::set<QByteArray> seen;
    for (const int id : ids) {
        const QImage image = IconImage(id);
        SCOPED_TRACE(id);
        // Fatal on a wrong size or a null image, because the loops below read pixels up to 31 in
        // both directions.
        ASSERT_EQ(image.size(), QSize(32, 32));
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                opaque += qAlpha(image.pixel(x, y)) >= 128 ? 1 : 0;
        EXPECT_GT(opaque, 250);
        EXPECT_LT(opaque, 1024); // a shape, not a filled square
        // A button's disabled form keeps inner detail, not just a silhouette.
        const QImage stencil = MonochromeStencil(image, Qt::black);
        int inked = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                inked += qAlpha(stencil.pixel(x, y)) == 255 ? 1 : 0;
        // White pixels are left uninked, so inner detail drawn in white makes the stencil at least
        // 21 pixels smaller than the opaque shape. Icon 128 is exempt from this.
        if (id != 128) {
            EXPECT_LT(inked, opaque - 20);
        }
        // QByteArray copies the pixels, so the set's entries outlive the image; insert() reports
        // false when an equal picture is already there.
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                               image.sizeInBytes());
        EXPECT_TRUE(seen.insert(bytes).second) << "same picture as another icon";
        EXPECT_FALSE(QuorvelIcon(id).isNull());
    }
    EXPECT_TRUE(IconImage(173).isNull());
    EXPECT_TRUE(QuorvelIcon(0).isNull());
    EXPECT_EQ(IconImage(IconId::SaveProject, 64).size(), QSize(64, 64));
}

TEST(Icons, mainWindowButtonsRenderForInspection)
{
    struct Button
    {
        IconId icon;
        const char* caption;
        int width;
    };
    const Button buttons[] = {
        {IconId::GetSettings, "Get\nSettings", 88},  {IconId::SendData, "Send\nData", 88},
        {IconId::GetData, "Get\nData", 88},          {IconId::OpenProject, "Open Project", 118},
        {IconId::SaveProject, "Save\nProject", 118}, {IconId::PrintProject, "Print\nProject", 118},
    };
    // Three columns of 120 x 40 cells, with 40 more pixels on the right for the program icon at x
    // 360.
    QImage sheet(3 * 120 + 40, 3 * 40, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int i = 0;
    for (const Button& b : buttons) {
        CIconButton button(QuorvelIcon(int(b.icon)), QString::fromLatin1(b.caption));
        button.setIconSize(QSize(32, 32));
        button.resize(b.width, 37);
        // Button 5, "Print\nProject", is disabled and button 4, "Save\nProject", pressed, so the
        // sheet shows both states beside the normal one.
        button.setEnabled(i != 5);
        button.setDown(i == 4);
        painter.drawPixmap((i % 3) * 120, (i / 3) * 40, button.grab());
        ++i;
    }
    painter.drawImage(360, 0, IconImage(IconId::Program));
    painter.end();
    // The one thing checked is that the sheet can be saved; how the buttons look is for a person
    // to judge.
    EXPECT_TRUE(sheet.save(TestImagePath(QStringLiteral("buttons.png"))));
}

} // namespace
