#pragma once

#include "HistoryTexts.h"
#include "ImageSession.h"
#include "LinkDialog.h"

#include <memory>
#include <optional>

// A dialog that reads everything the unit holds, its progress on a bar, and
// goes on from what it read: a status line above the bar says what it found.
class UnitImageDialog : public LinkDialog
{
    Q_OBJECT

public:
    QString statusText() const;

protected:
    // The dialog's caption is `title` of the window's language.
    UnitImageDialog(LinkContext context, MessageSink& sink, QString HistoryTexts::*title,
                    QWidget* parent);

    // Reads the unit's image; false when the line could not be opened (the
    // user was told).
    bool readUnit();
    // The image read, which the window now knows the unit by; none when the
    // read failed (the user was told why).
    virtual void imageRead(const std::optional<UnitImage>& image) = 0;
    void onStep(const StepResult& step) override;
    void onFinished(LinkFailure failure) override;

    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;

private:
    std::unique_ptr<ImageSession> m_read;
};
