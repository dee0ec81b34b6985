/*
 * Turns the scrambled catalogue file into CEngine records. LoadCatalogueFile reads the bytes and
 * XORs them with the key; ParseCatalogue then cuts the text at line feeds and hands each piece to
 * one CatalogueParser. The parser splits a line at semicolons, uses the position in kFields to
 * choose the member a field goes to, and inserts the filled record into the catalogue. One scratch
 * record serves the whole parse, so the order of the lines matters: a short line inherits from the
 * line before it.
 */
#include "CatalogueFile.h"

#include "CatalogueKey.h"
#include "InputFile.h"
#include "Numbers.h"

#include <QFile>
#include <unordered_map>

namespace {

// After this many messages one parse shows no more, so a damaged file cannot
// bury the user under message boxes; the report still counts everything.
constexpr int kMaxMessagesPerParse = 10;

enum class FieldKind
{
    Integer,
    Real,
    Text,      // differs from record to record
    SharedText // repeats over many records: held once
};

// Only the member pointer that fits `kind` is set, the other two stay null. storeField goes by
// `kind` alone and does not test the pointer, so slots are built through the four helpers below.
struct FieldSlot
{
    FieldKind kind;
    int CEngine::*integer = nullptr;
    double CEngine::*real = nullptr;
    QString CEngine::*text = nullptr;
};

constexpr FieldSlot IntField(int CEngine::*member)
{
    return {FieldKind::Integer, member, nullptr, nullptr};
}
constexpr FieldSlot RealField(double CEngine::*member)
{
    return {FieldKind::Real, nullptr, member, nullptr};
}
constexpr FieldSlot TextField(QString CEngine::*member)
{
    return {FieldKind::Text, nullptr, nullptr, member};
}
constexpr FieldSlot SharedTextField(QString CEngine::*member)
{
    return {FieldKind::SharedText, nullptr, nullptr, member};
}

// The fourteen fields of a line, in order.
const FieldSlot kFields[] = {
    IntField(&CEngine::motor_nr),
    SharedTextField(&CEngine::brand),
    TextField(&CEngine::engine_name),
    RealField(&CEngine::tooth_angle),
    SharedTextField(&CEngine::correction_name),
    RealField(&CEngine::program_variant),
    RealField(&CEngine::offset_angle),
    IntField(&CEngine::option_flags),
    IntField(&CEngine::digital_start_rpm),
    IntField(&CEngine::limiter_mode),
    IntField(&CEngine::brand_category),
    SharedTextField(&CEngine::extra1),
    SharedTextField(&CEngine::extra2),
    SharedTextField(&CEngine::extra3),
};

// One copy of each repeated text of a parse; the keys point into the
// parsed text, which outlives the parser.
class SharedTexts
{
public:
    const QString& get(std::string_view text)
    {
        // The lookup uses the raw bytes, so a QString is built only for a text not met before.
        // Records that copy the returned string share its buffer through Qt's implicit sharing.
        auto it = m_texts.find(text);
        if (it == m_texts.end())
            it = m_texts.emplace(text, QString::fromLatin1(text.data(), qsizetype(text.size())))
                     .first;
        return it->second;
    }

private:
    std::unordered_map<std::string_view, QString> m_texts;
};

// Holds the state of one parse: the scratch record, the shared texts, the counts and the number of
// messages. Call parseLine for each line in file order, then finish once.
class CatalogueParser
{
public:
    CatalogueParser(EngineCatalogue& catalogue, MessageSink& sink)
        : m_catalogue(catalogue), m_sink(sink)
    {
    }

    void parseLine(std::string_view line, int lineNumber)
    {
        ++m_report.lines;
        // The cut goes by bytes and can fall inside a field; what is left of that field is still
        // parsed and the line is still inserted.
        if (line.size() > kMaxCatalogueLine) {
            line = line.substr(0, kMaxCatalogueLine);
            ++m_report.cutLines;
        }
        // Fields are written straight into the scratch record, so a line that fails at its seventh
        // field has already changed six. This copy lets the failure undo them, and the next line
        // inherits from the last good one.
        const CEngine before = m_scratch;
        std::size_t fieldIndex = 0;
        std::size_t pos = 0;
        while (pos < line.size()) {
            std::size_t end = line.find(';', pos);
            if (end == std::string_view::npos)
                end = line.size();
            // The index test comes first, so a fifteenth field is passed over without reading
            // beyond kFields.
            if (fieldIndex < std::size(kFields) &&
                !storeField(kFields[fieldIndex], line.substr(pos, end - pos))) {
                // An unreadable real makes the whole line unusable.
                m_scratch = before;
                ++m_report.skippedLines;
                tell(QStringLiteral("Catalogue line %1 was skipped: %2")
                         .arg(lineNumber)
                         .arg(m_badConversion),
                     MessageIcon::Error);
                return;
            }
            ++fieldIndex;
            // After a closing semicolon `pos` equals the line's size and the loop ends: "5;Orvik;"
            // stores two fields, and the engine name stays that of the previous line.
            pos = end + 1;
        }
        m_catalogue.Insert(m_scratch);
    }

    CatalogueParseReport finish()
    {
        // m_shown also counts the messages held back: after 13 errors ten were shown and this line
        // speaks of 3 more.
        if (m_shown > kMaxMessagesPerParse)
            m_sink.showMessage({QStringLiteral("%1 more catalogue errors were not shown.")
                                    .arg(m_shown - kMaxMessagesPerParse),
                                MessageIcon::Error});
        return m_report;
    }

private:
    bool storeField(const FieldSlot& slot, std::string_view field)
    {
        switch (slot.kind) {
        case FieldKind::Integer:
            if (auto value = ParseLeadingInt(field)) {
                m_scratch.*slot.integer = *value;
            } else {
                // An unreadable integer costs only its field, not the line. The zero has to be
                // written, or the previous line's value would remain.
                m_scratch.*slot.integer = 0;
                ++m_report.unreadableIntegers;
                tell(QStringLiteral("error"), MessageIcon::None);
            }
            return true;
        case FieldKind::Real:
            if (auto value = ParseLeadingDouble(field)) {
                m_scratch.*slot.real = *value;
                return true;
            }
            // Kept for parseLine, which puts this text into its message on the skipped line.
            m_badConversion = QStringLiteral("convertToDouble(\"%1\")")
                                  .arg(QString::fromLatin1(field.data(), qsizetype(field.size())));
            return false;
        case FieldKind::Text:
            m_scratch.*slot.text = QString::fromLatin1(field.data(), qsizetype(field.size()));
            return true;
        case FieldKind::SharedText:
            m_scratch.*slot.text = m_shared.get(field);
            return true;
        }
        // Reached only by a kind without a case above; its field would be dropped without a
        // message.
        return true;
    }

    void tell(const QString& text, MessageIcon icon)
    {
        if (++m_shown <= kMaxMessagesPerParse)
            m_sink.showMessage({text, icon});
    }

    EngineCatalogue& m_catalogue;
    MessageSink& m_sink;
    CEngine m_scratch;
    SharedTexts m_shared;
    CatalogueParseReport m_report;
    QString m_badConversion;
    int m_shown = 0;
};

} // namespace

QByteArray ScrambleCatalogue(QByteArray bytes, std::string_view key)
{
    if (key.empty())
        return bytes;
    // data() detaches a buffer that is still shared, so another holder of the same bytes does not
    // see them change.
    char* data = bytes.data();
    std::size_t k = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        data[i] = char(data[i] ^ key[k]);
        // The key index wraps without a division: with a key of three bytes, bytes 0 to 3 take key
        // bytes 0, 1, 2 and 0.
        k = k + 1 == key.size() ? 0 : k + 1;
    }
    return bytes;
}

std::string_view BuildCatalogueKey()
{
    // The length comes from the array's size less its last char, so a zero byte within the key
    // would not shorten it.
    return {kCatalogueKey, sizeof(kCatalogueKey) - 1};
}

std::optional<QByteArray> LoadCatalogueFile(const QString& path, MessageSink& sink,
                                            std::string_view key)
{
    QString reason;
    auto bytes = ReadInputFile(path, kMaxCatalogueBytes, &reason);
    if (!bytes) {
        sink.showMessage({QStringLiteral("could not open the database file\n"
                                         "please reinstall this software package!"),
                          MessageIcon::None});
        return std::nullopt;
    }
    return ScrambleCatalogue(std::move(*bytes), key);
}

CatalogueParseReport ParseCatalogue(const QByteArray& text, EngineCatalogue& catalogue,
                                    MessageSink& sink)
{
    CatalogueParser parser(catalogue, sink);
    const std::string_view all = View(text);
    std::size_t pos = 0;
    int lineNumber = 0;
    while (pos < all.size()) {
        std::size_t end = all.find('\n', pos);
        // A last line without a line feed ends at the end of the text. A closing line feed adds no
        // empty line after it.
        if (end == std::string_view::npos)
            end = all.size();
        parser.parseLine(all.substr(pos, end - pos), ++lineNumber);
        pos = end + 1;
    }
    return parser.finish();
}
