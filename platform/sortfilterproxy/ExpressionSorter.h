#pragma once

#include "platform/sortfilterproxy/Sorter.h"

#include <QQmlScriptString>
#include <QString>
#include <QVariantMap>

class QQmlContext;
class QQmlExpression;

namespace sortfilterproxy {

class ComparedRows;

// Orders the rows by a QML `expression` that tells whether the row `modelLeft` goes before the
// row `modelRight` (each an object of the row's roles by name); rows for which it holds neither
// way round are level. The rows are sorted again whenever a value the expression read changes.
// An expression that throws leaves the rows level; each new error text is reported once as a
// QML warning.
class ExpressionSorter : public Sorter {
    Q_OBJECT
    Q_PROPERTY(QQmlScriptString expression READ expression WRITE setExpression NOTIFY expressionChanged)

public:
    explicit ExpressionSorter(QObject* parent = nullptr);
    ~ExpressionSorter() override;

    const QQmlScriptString& expression() const { return _script; }
    void setExpression(const QQmlScriptString& script);

signals:
    void expressionChanged();

protected:
    int compare(const QModelIndex& left, const QModelIndex& right, const SortFilterProxyModel& proxy) const override;

private:
    bool goesBefore(const QVariantMap& left, const QVariantMap& right) const;

    QQmlScriptString _script;
    ComparedRows* _rows;
    QQmlContext* _context = nullptr;
    QQmlExpression* _expression = nullptr;
    mutable QString _reportedError;
};

} // namespace sortfilterproxy
