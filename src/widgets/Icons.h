#pragma once

#include <QIcon>
#include <QImage>

// The program's pictograms, drawn at run time, numbered as the main window
// refers to them.
enum class IconId : int
{
    Program = 128,      // a spark
    GetData = 171,      // a unit with an arrow coming out
    GetSettings = 172,  // a gear
    OpenProject = 174,  // an open folder
    PrintProject = 175, // a printer
    SaveProject = 176,  // a floppy disk
    SendData = 177,     // an arrow going into a unit
};

// The pictogram with a resource number (IconId) as a square ARGB image of
// `side` pixels (designed at 32 and scaled for other sides); a null image for
// an unknown number or a side below 1. Needs no GUI application.
QImage IconImage(int id, int side = 32);
inline QImage IconImage(IconId id, int side = 32)
{
    return IconImage(static_cast<int>(id), side);
}
// The same as an icon of 32 pixels; a null icon for an unknown number. Needs
// a QGuiApplication.
QIcon QuorvelIcon(int id);
