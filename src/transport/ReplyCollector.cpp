#include "ReplyCollector.h"

#include "Protocol.h"

namespace {

// Longer than any frame: a run of garbage never grows the buffer without bound.
constexpr qsizetype kMaxPending = 64;

} // namespace

std::optional<QByteArray> ReplyCollector::feed(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        m_text += c;
        if (m_text.size() > kMaxPending)
            m_text.remove(0, m_text.size() - kMaxPending);
        if (c != ';')
            continue;
        if (auto frame = CompleteReply(m_text)) {
            m_text.clear();
            m_moreFollowed = bytes.indexOf('#', i + 1) >= 0;
            return frame;
        }
    }
    return std::nullopt;
}
