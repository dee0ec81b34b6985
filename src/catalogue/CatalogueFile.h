#pragma once

#include "EngineCatalogue.h"
#include "MessageSink.h"

#include <optional>
#include <QByteArray>
#include <QString>
#include <string_view>

// The catalogue file is its text XOR-ed with a repeating eight-byte key from
// the first byte on; the same call scrambles and unscrambles. The bytes are
// changed in place: hand them over (std::move) and a large file is not copied.
QByteArray ScrambleCatalogue(QByteArray bytes, std::string_view key);

// The key this build was made with.
std::string_view BuildCatalogueKey();

// A catalogue of some 80,000 engines; no maker's file comes near it.
inline constexpr qint64 kMaxCatalogueBytes = 16 * 1024 * 1024;

// Reads and unscrambles a catalogue file. When it cannot be read the user is
// told and nothing is returned: the program goes on without engines.
std::optional<QByteArray> LoadCatalogueFile(const QString& path, MessageSink& sink,
                                            std::string_view key = BuildCatalogueKey());

// What a parse found wrong, besides the messages it showed.
struct CatalogueParseReport
{
    int lines = 0;
    int unreadableIntegers = 0; // reported as "error", the field set to 0
    int skippedLines = 0;       // an unreadable real: the line is left out
    int cutLines = 0;           // longer than a catalogue line may be
};

inline constexpr int kMaxCatalogueLine = 999;

// Splits unscrambled catalogue text into lines and inserts one record per
// line. Fields a line does not have keep the previous line's values. Texts
// that many records repeat (brand, correction file, the extra fields) are
// held once and shared, so the records take memory in proportion to the file.
CatalogueParseReport ParseCatalogue(const QByteArray& text, EngineCatalogue& catalogue,
                                    MessageSink& sink);
