/*
 * Moves log lines from a waiting queue into a ring and reports them to the views in batches.
 * addEntry interns the category and queues the line; the timer, or addEntry itself when there is
 * no wait, then runs finishPendingAppend. That first fills free room in the ring and then
 * overwrites the oldest rows, so both queue and ring stay within _maxLogCount. Readers go through
 * getEntry, which turns a row into a ring slot counted from _firstIndex.
 */
#include "model/logs/LogEntryModel.h"

#include "model/Timestamp.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

namespace tesmir {

LogEntryModel::LogEntryModel(QObject* parent)
    : QAbstractListModel(parent)
{
    createTimer();
    connect(this, &LogEntryModel::logsAppendPeriodChanged, this, &LogEntryModel::onLogsAppendPeriodChanged);
    // Emptying the ring keeps it from being larger than a lowered limit; finishPendingAppend
    // subtracts its size from the limit in unsigned arithmetic, which would wrap.
    connect(this, &LogEntryModel::maxLogCountChanged, this, &LogEntryModel::clear);
}

LogEntryModel::~LogEntryModel() = default;

int LogEntryModel::rowCount(const QModelIndex&) const
{
    return _count;
}

QVariant LogEntryModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    // An invalid QModelIndex has row -1 and is turned away here too.
    if (!isIndexValid(row))
        return {};
    const Entry& entry = getEntry(row);
    switch (role) {
    case LogRole:
        return entry.log;
    case TimestampRole:
        // Qt formats this in local time, so the text depends on the machine's time zone.
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(entry.timestamp)).toString(QStringLiteral("HH:mm:ss.zzz"));
    case DayRole:
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(entry.timestamp)).toString(QStringLiteral("yyyy/MM/dd"));
    case CategoryRole:
        return hashToCategory(entry.categoryHash);
    case TypeRole:
        return static_cast<int>(entry.type);
    default:
        return {};
    }
}

QHash<int, QByteArray> LogEntryModel::roleNames() const
{
    return {{LogRole, "log"}, {TimestampRole, "timestamp"}, {DayRole, "day"}, {CategoryRole, "category"},
        {TypeRole, "type"}};
}

void LogEntryModel::addEntry(const QString& log, const QString& category, Type type)
{
    addEntry(log, category, type, Timestamp::nowSystem());
}

void LogEntryModel::addEntry(const QString& log, const QString& category, Type type, std::uint64_t timestamp)
{
    queue(log, getOrInsertCategoryHash(category), type, timestamp);
    if (_logsAppendPeriod == 0 || !_appendTimer)
        finishPendingAppend();
    else if (!_appendTimer->isActive())
        _appendTimer->start(_logsAppendPeriod);
}

void LogEntryModel::addDebug(const QString& log, const QString& category)
{
    addEntry(log, category, Debug);
}

void LogEntryModel::addInfo(const QString& log, const QString& category)
{
    addEntry(log, category, Info);
}

void LogEntryModel::addWarning(const QString& log, const QString& category)
{
    addEntry(log, category, Warning);
}

void LogEntryModel::addError(const QString& log, const QString& category)
{
    addEntry(log, category, Error);
}

QString LogEntryModel::getLog(int row) const
{
    return isIndexValid(row) ? getEntry(row).log : QString();
}

std::uint64_t LogEntryModel::getTimestamp(int row) const
{
    return isIndexValid(row) ? getEntry(row).timestamp : 0;
}

LogEntryModel::Type LogEntryModel::getType(int row) const
{
    return isIndexValid(row) ? getEntry(row).type : Info;
}

QString LogEntryModel::getCategory(int row) const
{
    return isIndexValid(row) ? hashToCategory(getEntry(row).categoryHash) : QString();
}

QString LogEntryModel::hashToCategory(std::uint32_t hash) const
{
    return _categories.value(hash);
}

const LogEntryModel::Entry& LogEntryModel::getEntry(int row) const
{
    // One subtraction is enough, as _firstIndex and a valid row are both below the ring size. In a
    // ring of 5 with _firstIndex 3, row 4 gives 7 and so slot 2. The caller must have checked the
    // row.
    std::size_t slot = static_cast<std::size_t>(_firstIndex) + static_cast<std::size_t>(row);
    if (slot >= _ring.size())
        slot -= _ring.size();
    return *_ring[slot];
}

std::uint32_t LogEntryModel::getOrInsertCategoryHash(const QString& category)
{
    const std::uint32_t hash = qHash(category, 0);
    if (!_categories.contains(hash))
        _categories.insert(hash, category);
    return hash;
}

void LogEntryModel::queue(const QString& log, std::uint32_t categoryHash, Type type, std::uint64_t timestamp)
{
    ++_queued;
    // Without this return a limit of 0 would index an empty queue below and take a remainder by
    // zero.
    if (_maxLogCount == 0)
        return;
    if (_pending.size() < _maxLogCount) {
        _pending.push_back(std::make_unique<Entry>(Entry{log, timestamp, categoryHash, type}));
        return;
    }
    // A burst longer than the ring: the oldest waiting line could never become a row, so its
    // storage takes the new one.
    Entry& reused = *_pending[_pendingStart];
    reused = Entry{log, timestamp, categoryHash, type};
    // With a limit of 3, lines A to E leave D, E, C in storage and a start of 2, which pendingAt
    // reads as C, D, E.
    _pendingStart = (_pendingStart + 1) % _pending.size();
}

void LogEntryModel::finishPendingAppend()
{
    if (_queued == 0)
        return;
    const std::size_t take = _pending.size();
    // With a limit of 5, 3 rows and 4 waiting lines, 2 lines are appended and the other 2 replace
    // the oldest rows.
    const std::size_t grow = std::min<std::size_t>(take, _maxLogCount - _ring.size());
    if (grow > 0)
        appendRows(grow);
    if (take > grow)
        overwriteOldestRows(take - grow);
    // Only now may the queue shrink: pendingAt wraps by its size, and the entries already moved
    // out still hold their places.
    _pending.clear();
    _pendingStart = 0;
    _queued = 0;
    // Sent for every batch, even if a full ring leaves the count as it was.
    emit countChanged();
}

void LogEntryModel::appendRows(std::size_t grow)
{
    beginInsertRows({}, _count, _count + static_cast<int>(grow) - 1);
    // The ring only grows before its first overwrite, while _firstIndex is still 0, so pushing at
    // the back follows row order.
    for (std::size_t i = 0; i < grow; ++i)
        _ring.push_back(std::move(pendingAt(i)));
    _count += static_cast<int>(grow);
    endInsertRows();
}

// The ring is full: the `rest` oldest rows go and their slots take the newest waiting lines.
void LogEntryModel::overwriteOldestRows(std::size_t rest)
{
    const std::size_t take = _pending.size();
    const int removed = static_cast<int>(rest);
    beginRemoveRows({}, 0, removed - 1);
    // Count and start change before endRemoveRows, so views asking then see only the surviving
    // rows. In a full ring of 5 starting at 4, removing 2 moves the start to 1, and slots 4 and 0
    // become free.
    _count -= removed;
    _firstIndex += removed;
    if (static_cast<std::size_t>(_firstIndex) >= _ring.size())
        _firstIndex -= static_cast<int>(_ring.size());
    endRemoveRows();

    beginInsertRows({}, _count, _count + removed - 1);
    for (std::size_t k = 0; k < rest; ++k) {
        std::size_t slot = static_cast<std::size_t>(_firstIndex + _count) + k;
        if (slot >= _ring.size())
            slot -= _ring.size();
        // appendRows has already emptied the first take - rest places.
        _ring[slot] = std::move(pendingAt(take - rest + k));
    }
    _count += removed;
    endInsertRows();
}

void LogEntryModel::clear()
{
    const bool hadRows = _count > 0;
    // Qt needs a last row no smaller than the first, which an empty model cannot give.
    if (hadRows)
        beginRemoveRows({}, 0, _count - 1);
    _ring.clear();
    _pending.clear();
    _pendingStart = 0;
    _queued = 0;
    _firstIndex = 0;
    // Safe to drop only together with the ring and the queue, whose entries refer to these texts
    // by hash.
    _categories.clear();
    _count = 0;
    if (hadRows)
        endRemoveRows();
    emit countChanged();
}

void LogEntryModel::onLogsAppendPeriodChanged()
{
    // An existing timer is kept; addEntry passes the current period at its next start.
    if (_logsAppendPeriod > 0)
        createTimer();
    else
        destroyTimer();
}

void LogEntryModel::createTimer()
{
    if (_appendTimer)
        return;
    _appendTimer = new QTimer(this);
    _appendTimer->setSingleShot(true);
    _appendTimer->setTimerType(Qt::VeryCoarseTimer);
    connect(_appendTimer, &QTimer::timeout, this, &LogEntryModel::finishPendingAppend);
}

void LogEntryModel::destroyTimer()
{
    if (!_appendTimer)
        return;
    disconnect(_appendTimer, nullptr, this, nullptr);
    // Deletion is deferred because this may run from a slot reached through the timer's own
    // timeout.
    _appendTimer->deleteLater();
    _appendTimer = nullptr;
}

} // namespace tesmir
