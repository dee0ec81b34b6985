#pragma once

#include <QByteArray>

class QIODevice;

// Reads the line-oriented text files of the program (correction, project,
// curve and standard-options files) the way a text-mode reader with a fixed
// buffer does: CR LF counts as LF, and a read takes at most maxPerRead bytes
// with the line feed included, so the rest of a longer line comes back as the
// next line. Nothing is ever lost or written past a buffer.
class TextLineReader
{
public:
    TextLineReader(const QByteArray& fileBytes, qsizetype maxPerRead);
    // The same lines read from an open device as they are needed, `limit`
    // bytes at most (as ReadTextFile): the memory a file takes does not grow
    // with its size, and a device that never ends is not read for ever.
    TextLineReader(QIODevice& device, qsizetype maxPerRead, qint64 limit = 64 * 1024 * 1024);

    // The next line without its line feed; false at the end of the text.
    bool next(QByteArray& line);
    // Whether the line last returned ended with a line feed (a cut line or
    // the file's last line may not).
    bool hadLineFeed() const { return m_hadLineFeed; }

private:
    // Makes at least the next read's bytes available, as far as the device has them.
    void fill();

    QByteArray m_text;
    qsizetype m_maxPerRead;
    qsizetype m_pos = 0;
    bool m_hadLineFeed = false;
    QIODevice* m_device = nullptr;
    qint64 m_unread = 0; // what the limit still allows
    bool m_heldCr = false; // a chunk's last CR, until the next chunk shows what follows it
};

// The whole text of a text file in memory, CR LF turned into LF; `limit`
// bytes at most are read. Empty and false when the file does not open.
bool ReadTextFile(const QString& path, QByteArray& text, qint64 limit = 64 * 1024 * 1024);
