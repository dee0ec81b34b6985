#pragma once

#include "Installation.h"

#include <QDialog>

// The Tutorial: the help text of the interface language (from the
// installation's program folder), "THIS PRODUCT" replaced by the program's
// name and version.
class CTutorialDlg : public QDialog
{
    Q_OBJECT

public:
    // `manualWord` is the interface language's word for the window title.
    CTutorialDlg(const Installation& installation, const QString& helpFile,
                 const QString& manualWord, QWidget* parent = nullptr);
};

// The Info box: the installation's two info texts side by side.
class CInfoDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CInfoDlg(const Installation& installation, QWidget* parent = nullptr);
};
