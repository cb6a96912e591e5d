/*
 * Builds a proxy from a piece of QML over an in-memory row model and reads back what it shows. The
 * constructor fills the source and exposes it to QML as `rows` before the proxy is created, so the
 * first filtering and sorting already sees the given rows; the model tester is attached last.
 * shownNames() goes through shownRows(), so reading the names also runs the mapping checks.
 */
#include "platform/sortfilterproxy/tests/ProxyHarness.h"

#include "platform/sortfilterproxy/SortFilterProxy.h"
#include "platform/sortfilterproxy/SortFilterProxyModel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>

#include <gtest/gtest.h>

namespace sortfilterproxy::testing {

ProxyHarness::ProxyHarness(const char* elements, const QVector<QVariantMap>& rows)
    : _source(roles())
{
    // The initialiser of a function-local static runs once per process, however many harnesses are
    // built.
    static const bool registered = [] {
        registerQmlTypes();
        // Texts collate as on an operator's machine, not by code point as in the C locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }();
    Q_UNUSED(registered)
    for (const QVariantMap& row : rows)
        _source.insert(_source.rowCount(), row);
    _engine.rootContext()->setContextProperty(QStringLiteral("rows"), &_source);
    QQmlComponent component(&_engine);
    component.setData(QByteArray("import QtQuick 2.15\n"
                                 "import SortFilterProxyModel 0.2\n"
                                 "SortFilterProxyModel {\n"
                                 "    id: root\n"
                                 "    objectName: \"root\"\n"
                                 "    property bool flip: false\n"
                                 "    sourceModel: rows\n")
            + elements + "\n}\n",
        QUrl(QStringLiteral("qrc:/ProxyHarness.qml")));
    // create() gives null on a QML error, and the cast gives null for a root of another type.
    // ADD_FAILURE does not end the constructor, so an empty proxy stands in and proxy() still has
    // an object to return.
    _proxy.reset(qobject_cast<SortFilterProxyModel*>(component.create()));
    if (!_proxy) {
        ADD_FAILURE() << component.errorString().toStdString();
        _proxy = std::make_unique<SortFilterProxyModel>();
    }
    // In Warning mode the tester reports through Qt's message log instead of aborting, so its
    // findings come out as Qt warnings.
    _tester = std::make_unique<QAbstractItemModelTester>(
        _proxy.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
}

ProxyHarness::~ProxyHarness() = default;

QStringList ProxyHarness::roles()
{
    return { "name", "number", "flag", "date", "position" };
}

QObject* ProxyHarness::object(const QString& objectName) const
{
    // findChild searches the descendants but not the object it is called on, hence the separate
    // test of the proxy's own name. The result is null when no name matches.
    return _proxy->objectName() == objectName ? _proxy.get() : _proxy->findChild<QObject*>(objectName);
}

QVector<int> ProxyHarness::shownRows() const
{
    QVector<int> shown;
    // "name" is the first entry of roles(), and RowModel numbers its roles from Qt::UserRole.
    const int nameRole = Qt::UserRole;
    EXPECT_EQ(_proxy->count(), _proxy->rowCount());
    for (int row = 0; row < _proxy->rowCount(); ++row) {
        const int sourceRow = _proxy->mapToSource(row);
        EXPECT_EQ(_proxy->mapFromSource(sourceRow), row);
        EXPECT_EQ(_proxy->index(row, 0).data(nameRole), _source.index(sourceRow).data(nameRole));
        shown.append(sourceRow);
    }
    for (int sourceRow = 0; sourceRow < _source.rowCount(); ++sourceRow) {
        if (!shown.contains(sourceRow)) {
            EXPECT_EQ(_proxy->mapFromSource(sourceRow), -1) << "hidden row " << sourceRow;
        }
    }
    return shown;
}

QStringList ProxyHarness::shownNames() const
{
    QStringList names;
    for (int row : shownRows())
        names.append(_source.rows().at(row).value("name").toString());
    return names;
}

} // namespace sortfilterproxy::testing
