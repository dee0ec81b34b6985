#pragma once

#include <QString>

// The main window's captions and menu texts in the five interface languages
// (0 English, 1 Nederlands, 2 Deutsch, 3 Français, 4 Italiano; any other
// index gives English). "\n" splits an icon button's caption in two lines.
struct WindowCaptions
{
    QString curveControl;
    QString activeTitle;
    QString visibleTitle;
    QString copyTitle;
    QString resetTitle;
    QString revLimiterTitle;
    QString adjustLabel;
    QString openProject;
    QString saveProject;
    QString printProject;
    QString dorodOraGroup;
    QString getSettings;
    QString getData;
    QString sendData;
    QString shiftDelayGroup;
    QString projectInfoGroup;
    QString jetReset;
};

struct MenuTexts
{
    QString fileMenu;
    QString newProject;
    QString openProject;
    QString saveProject;
    QString printProject;
    QString openCurve;
    QString saveCurve;
    QString printCurve;
    QString exit;
    QString optionsMenu;
    QString portsMenu;
    QString selectPort;
    QString comPort;
    QString usb;
    QString displayMenu;
    QString displayingOptions;
    QString graphBackground;
    QString pointerValues;
    QString curveValues;
    QString viewDataGrid;
    QString cdiMenu;
    QString cdiOptions;
    QString curveCountMenu;
    QString dorodOra;
    QString shiftDelayMenu;
    QString shiftOff;
    QString makeContact;
    QString breakContact;
    QString sparkMenu;
    QString noSpark;
    QString retarded;
    QString languageMenu;
    QString setStandard;
    QString helpMenu;
    QString tutorial;
    QString help;
    QString info;
};

const WindowCaptions& WindowCaptionsFor(int language);
const MenuTexts& MenuTextsFor(int language);
