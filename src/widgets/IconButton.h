#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPushButton>
#include <QSize>
#include <QString>

// Top-left corners of the parts of an icon button, in button pixels.
struct IconButtonLayout
{
    QPoint icon;
    QPoint line1;
    QPoint line2; // only meaningful for a two-line caption

    friend bool operator==(const IconButtonLayout&, const IconButtonLayout&) = default;
};

// Places the icon at the left, vertically centred, and the caption lines
// centred in the room right of it; a pressed button moves everything one
// pixel right and down. `line1` and `line2` are the measured text sizes; the
// second line is placed by the first line's height so that both lines sit
// symmetrically whatever the second one holds. Integer divisions throughout.
IconButtonLayout ComputeIconButtonLayout(QSize button, QSize icon, QSize line1, QSize line2,
                                         bool twoLines, bool pressed);

// A caption split at its first line break.
struct CaptionLines
{
    QString first;
    QString second;
    bool twoLines = false;
};
CaptionLines SplitCaption(const QString& caption);

// The shape of an icon for its disabled form: every opaque pixel that is not
// white becomes `ink`, the rest transparent, as when the icon is copied into
// a monochrome bitmap.
QImage MonochromeStencil(const QImage& icon, const QColor& ink);

// The large command button of the main window: a flat face with a frame, an
// icon at the left and a caption of one or two centred lines beside it
// ("Get\nSettings"). No hover highlight and no focus mark. Lives on the GUI thread.
class CIconButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CIconButton(QWidget* parent = nullptr);
    CIconButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    // The caption colour; the palette's button-text colour when the button was made.
    QColor textColour() const { return m_textColour; }
    void setTextColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCaption(QPainter& painter, const IconButtonLayout& at, const CaptionLines& lines);
    void paintIcon(QPainter& painter, QPoint at);

    QColor m_textColour;
};
