#pragma once

#include "platform/sortfilterproxy/tests/RowModel.h"

#include "common/testing/QtWarningRecorder.h"

#include <QQmlEngine>
#include <QVector>

#include <memory>

class QAbstractItemModelTester;

namespace sortfilterproxy {
class SortFilterProxyModel;
}

namespace sortfilterproxy::testing {

// A proxy declared in QML, with `elements` (its filters and sorters) inside, over a row model
// with the roles "name", "number", "flag", "date" and "position", watched by Qt's model tester.
// The proxy's id and object name are "root"; it has a bool property `flip` for expressions.
class ProxyHarness {
public:
    explicit ProxyHarness(const char* elements, const QVector<QVariantMap>& rows = {});
    ~ProxyHarness();

    static QStringList roles();

    RowModel& source() { return _source; }
    SortFilterProxyModel& proxy() { return *_proxy; }
    // The proxy itself or the object of that name declared inside it.
    QObject* object(const QString& objectName) const;

    // The source rows the proxy shows, in its order; fails the test when the mapping both ways,
    // the role data or `count` disagree with it.
    QVector<int> shownRows() const;
    QStringList shownNames() const;

    QStringList warnings() { return _warnings.take(); }

private:
    common::testing::QtWarningRecorder _warnings;
    QQmlEngine _engine;
    RowModel _source;
    std::unique_ptr<SortFilterProxyModel> _proxy;
    std::unique_ptr<QAbstractItemModelTester> _tester;
};

} // namespace sortfilterproxy::testing
