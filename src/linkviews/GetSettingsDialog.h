/*
 * Declares the dialog that runs a SettingsSession from get(), shows what it found as text, and
 * passes the result to the window's callback in set().
 */
#pragma once

#include "UnitQueryDialog.h"

// "Get Settings": asks the unit what it was built for.
class CSettingsDlg : public UnitQueryDialog
{
    Q_OBJECT

public:
    CSettingsDlg(LinkContext context, MessageSink& sink, QWidget* parent = nullptr);

    void get() override;
    void set() override;
    QString overviewText() const;
    // Null until get() is first called.
    const SettingsSession* session() const { return m_session.get(); }

protected:
    void onStep(const StepResult& step) override;
    void onFinished(LinkFailure failure) override;

private:
    std::unique_ptr<SettingsSession> m_session;
    QLabel* m_overview = nullptr;
};
