#pragma once

#include <QObject>
#include <QVariantMap>

namespace sortfilterproxy {

// The context object an expression sorter evaluates in: `modelLeft` and `modelRight` hold the
// two compared rows, each role by its name. The rows change many times within one sort without
// `rowsChanged`: a notice would re-run the expression's dependants, the sort itself among them.
class ComparedRows : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap modelLeft READ modelLeft NOTIFY rowsChanged)
    Q_PROPERTY(QVariantMap modelRight READ modelRight NOTIFY rowsChanged)

public:
    using QObject::QObject;

    const QVariantMap& modelLeft() const { return _left; }
    const QVariantMap& modelRight() const { return _right; }
    void setRows(QVariantMap left, QVariantMap right);

signals:
    void rowsChanged();

private:
    QVariantMap _left;
    QVariantMap _right;
};

} // namespace sortfilterproxy
