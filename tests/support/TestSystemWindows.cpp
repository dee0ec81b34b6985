#include "TestSystem.h"

// Windows has no FIFOs in its file system, no per-process limit on the size
// of files, and its console's Ctrl+C is no signal a test can send or catch.

bool MakeNamedPipe(const QString&)
{
    return false;
}

struct FileSizeLimit::Saved
{
};

FileSizeLimit::FileSizeLimit(qint64) : m_saved(std::make_unique<Saved>()) {}

FileSizeLimit::~FileSizeLimit() = default;

bool FileSizeLimit::active() const
{
    return false;
}

bool LimitFileSizeOf(QProcess&, qint64)
{
    return false;
}

QString EndlessDevice()
{
    return QStringLiteral("NUL");
}

QString EndlessDeviceRefusal()
{
    return QStringLiteral("no such file");
}

QByteArray TextAsRead(const QByteArray& written)
{
    if (written.count("\r\n") != written.count('\n'))
        return written;
    QByteArray text = written;
    return text.replace("\r\n", "\n");
}

std::vector<int> StopSignals()
{
    return {};
}

bool SendHangUp(qint64)
{
    return false;
}

// Its consoles are no device a program's standard input can be opened on.
struct TypingTerminal::Ends
{
};

TypingTerminal::TypingTerminal() : m_ends(std::make_unique<Ends>()) {}

TypingTerminal::~TypingTerminal() = default;

bool TypingTerminal::open()
{
    return false;
}

bool TypingTerminal::type(const QByteArray&)
{
    return false;
}

QByteArray TypingTerminal::shownUpTo(const QByteArray&)
{
    return {};
}
