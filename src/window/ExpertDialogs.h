#pragma once

#include "ProjectEditor.h"

#include <QDialog>

class MessageSink;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The warning shown before the expert settings: what they risk, and that the
// project file does not keep them. One OK button; its result means nothing.
class CWarningDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CWarningDlg(QWidget* parent = nullptr);
};

// The expert settings of the project: offset angle, tooth angle, digital
// start rpm, the alternative program and a correction file. It shows the
// values it is given and returns what the user left in it; the project
// applies them (ProjectEditor::ApplyExpertSettings). Its texts are English in
// every interface language.
class COffsetDlg : public QDialog
{
    Q_OBJECT

public:
    // correctionsFolder is where the correction files are offered from; the
    // sink tells the user about refused values and files. Both must outlive
    // the dialog.
    COffsetDlg(const ExpertValues& opening, const QString& correctionsFolder, MessageSink& sink,
               QWidget* parent = nullptr);

    // What the dialog returns: after OK the values entered and the chosen
    // correction file, otherwise the values it opened with.
    ExpertValues values() const { return m_result; }
    bool isAccepted() const { return result() == QDialog::Accepted; }

    // Takes the correction file at path as the Select button does after its
    // file dialog (an empty path is a cancelled file dialog): the earlier
    // choice is forgotten, a valid file is chosen, an invalid one is refused
    // with a message, one that does not open is ignored.
    void selectCorrectionFile(const QString& path);

    QLineEdit* offsetEdit() const { return m_offset; }
    QLineEdit* toothEdit() const { return m_tooth; }
    QLineEdit* digitalStartEdit() const { return m_digitalStart; }
    QCheckBox* alternativeProgramCheck() const { return m_alternative; }
    QLineEdit* correctionEdit() const { return m_correctionPath; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* selectButton() const { return m_select; }

public slots:
    // OK: checks the three values; one out of range is named to the user and
    // its edit takes the focus, the dialog stays open and keeps what was typed.
    void accept() override;
    // Cancel and Esc: the opening values are returned.
    void reject() override;

private:
    // The dialog's rows in their tab order, then the values it opens with.
    void buildValueRows();
    void buildProgramAndCorrection();
    void showOpening(const ExpertValues& opening);
    void chooseCorrectionFile();
    void enableOk();
    // The edit's value when it reads as a number within range; otherwise the
    // user is told, the edit takes the focus and nothing is returned.
    std::optional<float> readFloat(QLineEdit* edit, ValueRange<float> range);
    std::optional<int> readInt(QLineEdit* edit, ValueRange<int> range);
    void refuse(QLineEdit* edit, const QString& text);

    const ExpertValues m_opening;
    ExpertValues m_result;
    QString m_correctionsFolder;
    MessageSink& m_sink;
    std::optional<std::vector<CurvePoint>> m_correction;

    QLineEdit* m_offset = nullptr;
    QLineEdit* m_tooth = nullptr;
    QLineEdit* m_digitalStart = nullptr;
    QCheckBox* m_alternative = nullptr;
    QLineEdit* m_correctionPath = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_select = nullptr;
};
