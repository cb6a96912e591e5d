#pragma once

#include "platform/sortfilterproxy/RoleFilter.h"

#include <QRegularExpression>
#include <QString>

namespace sortfilterproxy {

// Keeps the rows whose role, as text, contains a match of the regular expression `pattern`
// (Perl syntax), with or without regard to case. An empty pattern keeps every row; one that is
// not a valid expression, as while an operator is still typing it, keeps none.
class RegExpFilter : public RoleFilter {
    Q_OBJECT
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity NOTIFY
            caseSensitivityChanged)

public:
    using RoleFilter::RoleFilter;

    const QString& pattern() const { return _pattern; }
    void setPattern(const QString& pattern);
    Qt::CaseSensitivity caseSensitivity() const { return _caseSensitivity; }
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);

signals:
    void patternChanged();
    void caseSensitivityChanged();

protected:
    bool acceptsValue(const QVariant& value) const override;

private:
    void compile();

    QString _pattern;
    Qt::CaseSensitivity _caseSensitivity = Qt::CaseSensitive;
    QRegularExpression _expression;
};

} // namespace sortfilterproxy
