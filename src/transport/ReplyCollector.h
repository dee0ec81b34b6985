#pragma once

#include <optional>
#include <QByteArray>

// Collects what arrives from the unit until a whole reply frame ends it, so a
// reply split over several reads is decoded whole and stray bytes before a
// frame are dropped. Holds at most a few frames' worth of bytes.
class ReplyCollector
{
public:
    // The frame completed by these bytes, if any; the collector then starts afresh.
    std::optional<QByteArray> feed(const QByteArray& bytes);
    // Whether the bytes that completed the last frame went on with another
    // one: two answers to one command, which no unit gives on a clean line.
    bool moreFollowed() const { return m_moreFollowed; }
    void clear()
    {
        m_text.clear();
        m_moreFollowed = false;
    }
    const QByteArray& pending() const { return m_text; }

private:
    QByteArray m_text;
    bool m_moreFollowed = false;
};
