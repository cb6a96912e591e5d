/*
 * Rebuilds one compiled expression whenever the pattern, case or syntax really changes, so that
 * testing a row only runs the match. The setters share an order: store, compile, then signal.
 */
#include "platform/sortfilterproxy/RegExpFilter.h"

#include <QVariant>

namespace sortfilterproxy {

void RegExpFilter::setPattern(const QString& pattern)
{
    if (_pattern == pattern)
        return;
    _pattern = pattern;
    // Has to precede the signals: a handler that filters the rows again at once would otherwise
    // match with the old expression.
    compile();
    emit patternChanged();
    emit changed();
}

void RegExpFilter::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    if (_caseSensitivity == caseSensitivity)
        return;
    _caseSensitivity = caseSensitivity;
    compile();
    emit caseSensitivityChanged();
    emit changed();
}

void RegExpFilter::setSyntax(PatternSyntax syntax)
{
    if (_syntax == syntax)
        return;
    _syntax = syntax;
    compile();
    emit syntaxChanged();
    emit changed();
}

void RegExpFilter::compile()
{
    // Escaping makes the typed text literal: "a.b" becomes "a\.b" and no longer matches "axb".
    _expression = QRegularExpression(_syntax == FixedString ? QRegularExpression::escape(_pattern) : _pattern,
        _caseSensitivity == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                : QRegularExpression::NoPatternOption);
}

bool RegExpFilter::acceptsValue(const QVariant& value) const
{
    // Matching with an invalid expression would warn on every row.
    return _expression.isValid() && _expression.match(value.toString()).hasMatch();
}

} // namespace sortfilterproxy
