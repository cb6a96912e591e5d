#include "platform/sortfilterproxy/ExpressionSorter.h"

#include "platform/sortfilterproxy/ComparedRows.h"
#include "platform/sortfilterproxy/SortFilterProxyModel.h"

#include <QQmlContext>
#include <QQmlError>
#include <QQmlExpression>
#include <QQmlEngine>
#include <QQmlInfo>

namespace sortfilterproxy {

ExpressionSorter::ExpressionSorter(QObject* parent)
    : Sorter(parent)
    , _rows(new ComparedRows(this))
{
}

ExpressionSorter::~ExpressionSorter()
{
    // The expression before its context, the context before its context object.
    delete _expression;
    delete _context;
}

void ExpressionSorter::setExpression(const QQmlScriptString& script)
{
    if (_script == script)
        return;
    _script = script;
    _reportedError.clear();
    delete _expression;
    _expression = nullptr;
    // The expression runs in a context of its own below the declaring one, so that it sees the
    // compared rows as well as the ids and properties around it.
    QQmlContext* outer = qmlContext(this);
    if (outer && !_context) {
        _context = new QQmlContext(outer, this);
        _context->setContextObject(_rows);
    }
    if (_context && !_script.isEmpty()) {
        _expression = new QQmlExpression(_script, _context, nullptr, this);
        _expression->setNotifyOnValueChanged(true);
        connect(_expression, &QQmlExpression::valueChanged, this, &Sorter::changed);
    }
    emit expressionChanged();
    emit changed();
}

int ExpressionSorter::compare(const QModelIndex& left, const QModelIndex& right, const SortFilterProxyModel& proxy) const
{
    if (!_expression)
        return 0;
    const QVariantMap leftRow = proxy.sourceRow(left);
    const QVariantMap rightRow = proxy.sourceRow(right);
    if (goesBefore(leftRow, rightRow))
        return -1;
    return goesBefore(rightRow, leftRow) ? 1 : 0;
}

bool ExpressionSorter::goesBefore(const QVariantMap& left, const QVariantMap& right) const
{
    _rows->setRows(left, right);
    const QVariant result = _expression->evaluate();
    if (_expression->hasError()) {
        // Once, not for every pair of rows of every sort.
        const QQmlError error = _expression->error();
        if (error.toString() != _reportedError) {
            _reportedError = error.toString();
            qmlWarning(this, error);
        }
        _expression->clearError();
        return false;
    }
    return result.toBool();
}

} // namespace sortfilterproxy
