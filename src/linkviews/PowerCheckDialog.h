#pragma once

#include "LastWrite.h"
#include "UnitImageDialog.h"

// Options › "Check the unit after switching it off and on": reads what the
// unit holds and says whether it still holds what was last written to it
// (LastWriteTo), naming each register it holds otherwise. The check is a
// line of the programming log and of the write's own log in its history.
class PowerCheckDialog : public UnitImageDialog
{
    Q_OBJECT

public:
    PowerCheckDialog(LinkContext context, MessageSink& sink, QWidget* parent = nullptr);

    void check();

protected:
    void imageRead(const std::optional<UnitImage>& image) override;

private:
    // Says what the check found, and keeps it in the log and the history.
    void tell(const LastWrite& last, const UnitImage& now);
    void keep(const LastWrite& last, const UnitImage& now, bool holds);

    QPushButton* m_ok = nullptr;
};
