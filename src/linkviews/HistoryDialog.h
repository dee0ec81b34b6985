#pragma once

#include "UnitHistory.h"
#include "UnitImageDialog.h"

#include <optional>
#include <vector>

class QTableWidget;

// Options › "Unit history…": reads the unit on the port to know which unit
// it is, and lists the writes kept of it (when, what, the file, what it
// changed). A write chosen can be put back (the unit restored to what it
// held before it) or compared with the unit: the registers the unit holds
// otherwise than the write left, or than it held before a write not read
// back.
class HistoryDialog : public UnitImageDialog
{
    Q_OBJECT

public:
    HistoryDialog(LinkContext context, MessageSink& sink, QWidget* parent = nullptr);

    // Reads the unit and lists its writes.
    void start();
    void putBack();
    void compare();

    QTableWidget* entriesTable() const { return m_entries; }
    QTableWidget* differencesTable() const { return m_differences; }
    QPushButton* putBackButton() const { return m_putBack; }
    QPushButton* compareButton() const { return m_compare; }

protected:
    void imageRead(const std::optional<UnitImage>& image) override;

private:
    void list(const UnitImage& image);
    QStringList row(const HistoryEntry& entry) const;
    void showComparison(const UnitImage& image);
    void showChoice();
    const HistoryEntry* chosen() const;
    // An image of the write's folder; none, the user told why, when it cannot be read.
    std::optional<UnitImage> keptImage(const QString& path);

    std::vector<HistoryEntry> m_kept;
    // What the unit is compared with while a compare reads it, and whether
    // that is the image after the write.
    std::optional<UnitImage> m_comparedWith;
    bool m_withAfter = false;
    QTableWidget* m_entries = nullptr;
    QTableWidget* m_differences = nullptr;
    QPushButton* m_putBack = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_ok = nullptr;
};
