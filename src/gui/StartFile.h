#pragma once

#include <QString>
#include <QStringList>

class CQuorvelDlg;
class MessageSink;

// Opens the file named on the command line exactly as File > Open would: a
// curve (".cuv") into the active curve, anything else as a project, with the
// same messages. Surplus file arguments are refused in one message after it.
void OpenStartFile(CQuorvelDlg& window, MessageSink& sink, const QString& file,
                   const QStringList& surplus);
