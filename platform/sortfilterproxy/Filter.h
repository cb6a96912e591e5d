#pragma once

#include <QObject>
#include <QVector>

class QModelIndex;

namespace sortfilterproxy {

class SortFilterProxyModel;

// Decides which source rows a proxy keeps. A disabled filter takes no part: its proxy or group
// acts as if it were not declared. `changed` asks the proxy to filter again.
class Filter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    using QObject::QObject;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    // Whether the row at `sourceIndex` (column 0 of the proxy's source) passes.
    virtual bool accepts(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const = 0;

    // Whether every enabled filter of `filters` lets the row pass; true when none is enabled.
    static bool allAccept(
        const QVector<Filter*>& filters, const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy);

signals:
    void enabledChanged();
    void changed();

private:
    bool _enabled = true;
};

} // namespace sortfilterproxy
