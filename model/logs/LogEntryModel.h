#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class QTimer;

namespace tesmir {

// One operator log: time-stamped lines with a level and a category, kept in a ring of at most
// `maxLogCount` lines. Added lines are queued and shown in one batch when the append period
// ends (at once with a period of 0), so a burst costs the views at most one removal and one
// insertion and no row ever moves. Only the newest `maxLogCount` lines of a burst are kept even
// while they wait. The period and the limit come from the table LogEntrySettings.properties. Main
// thread only.
class LogEntryModel : public QAbstractListModel {
    Q_OBJECT
#include "model/logs/LogEntryModelProperties.h"
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Type : std::uint8_t { Debug, Info, Warning, Error };
    Q_ENUM(Type)

    enum Role { LogRole = Qt::UserRole + 1, TimestampRole, DayRole, CategoryRole, TypeRole };

    struct Entry {
        QString log;
        // Milliseconds since the Unix epoch.
        std::uint64_t timestamp = 0;
        std::uint32_t categoryHash = 0;
        Type type = Info;
    };

    static constexpr int DEFAULT_LOGS_APPEND_PERIOD = 50;
    static constexpr uint DEFAULT_MAX_LOG_COUNT = 1000;

    explicit LogEntryModel(QObject* parent = nullptr);
    ~LogEntryModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return _count; }
    // A negative period counts as 0.
    static int appendPeriodOf(int requested) { return std::max(requested, 0); }

    // Stamped with the wall clock of tesmir::Timestamp.
    void addEntry(const QString& log, const QString& category, Type type);
    void addEntry(const QString& log, const QString& category, Type type, std::uint64_t timestamp);

    bool isIndexValid(int row) const { return row >= 0 && row < _count; }
    // The defaults for a row outside the model: "", 0, Info, "".
    QString getLog(int row) const;
    std::uint64_t getTimestamp(int row) const;
    Type getType(int row) const;
    QString getCategory(int row) const;
    // The text interned under `hash`, or the empty string.
    QString hashToCategory(std::uint32_t hash) const;
    // The line of a valid row.
    const Entry& getEntry(int row) const;

public slots:
    void addDebug(const QString& log, const QString& category = QString());
    void addInfo(const QString& log, const QString& category = QString());
    void addWarning(const QString& log, const QString& category = QString());
    void addError(const QString& log, const QString& category = QString());
    void finishPendingAppend();
    void clear();

signals:
    void countChanged();

private:
    using EntryPtr = std::unique_ptr<Entry>;

    // The first text seen under a hash keeps it.
    std::uint32_t getOrInsertCategoryHash(const QString& category);
    void queue(const QString& log, std::uint32_t categoryHash, Type type, std::uint64_t timestamp);
    EntryPtr& pendingAt(std::size_t i) { return _pending[(_pendingStart + i) % _pending.size()]; }
    void appendRows(std::size_t grow);
    void overwriteOldestRows(std::size_t rest);
    void onLogsAppendPeriodChanged();
    void createTimer();
    void destroyTimer();

    QHash<std::uint32_t, QString> _categories;
    std::vector<EntryPtr> _ring;
    // The newest queued lines, at most `maxLogCount`; once full, a ring starting at _pendingStart.
    std::vector<EntryPtr> _pending;
    std::size_t _pendingStart = 0;
    // Lines queued since the last batch, the dropped ones included.
    std::size_t _queued = 0;
    int _firstIndex = 0;
    int _count = 0;
    QTimer* _appendTimer = nullptr;
};

} // namespace tesmir
