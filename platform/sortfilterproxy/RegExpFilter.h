#pragma once

#include "platform/sortfilterproxy/RoleFilter.h"

#include <QRegularExpression>
#include <QString>

namespace sortfilterproxy {

// Keeps the rows whose role, as text, contains a match of the regular expression `pattern`
// (Perl syntax), with or without regard to case; with `syntax` FixedString the pattern is plain
// text, as a search box's typed text is. An empty pattern keeps every row; one that is not a
// valid expression, as while an operator is still typing it, keeps none.
class RegExpFilter : public RoleFilter {
    Q_OBJECT
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity NOTIFY
            caseSensitivityChanged)
    Q_PROPERTY(PatternSyntax syntax READ syntax WRITE setSyntax NOTIFY syntaxChanged)

public:
    enum PatternSyntax { RegExp, FixedString };
    Q_ENUM(PatternSyntax)

    using RoleFilter::RoleFilter;

    const QString& pattern() const { return _pattern; }
    void setPattern(const QString& pattern);
    Qt::CaseSensitivity caseSensitivity() const { return _caseSensitivity; }
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);
    PatternSyntax syntax() const { return _syntax; }
    void setSyntax(PatternSyntax syntax);

signals:
    void patternChanged();
    void caseSensitivityChanged();
    void syntaxChanged();

protected:
    bool acceptsValue(const QVariant& value) const override;

private:
    void compile();

    QString _pattern;
    Qt::CaseSensitivity _caseSensitivity = Qt::CaseSensitive;
    PatternSyntax _syntax = RegExp;
    QRegularExpression _expression;
};

} // namespace sortfilterproxy
