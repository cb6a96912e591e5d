/*
 * Copies the start of a text, replacing what would break or garble a line, then notes how many
 * UTF-16 units were left out.
 */
#include "common/qt/PrintableExcerpt.h"

#include <algorithm>

namespace common::qt {

QString printableExcerpt(const QString& text, int maxCharacters)
{
    // A negative limit counts as 0, and the limit applies to the source: a line separator uses one
    // of it but adds six characters.
    int shown = std::min(int(text.size()), std::max(0, maxCharacters));
    QString excerpt;
    excerpt.reserve(shown + 32);
    for (int i = 0; i < shown; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n'))
            excerpt += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            excerpt += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            excerpt += QLatin1String("\\t");
        // Printable to Qt, yet its text layout breaks the line there.
        else if (c == QChar::LineSeparator)
            excerpt += QLatin1String("\\u2028");
        else if (c == QChar::ParagraphSeparator)
            excerpt += QLatin1String("\\u2029");
        else if (c.isPrint() || c.isSurrogate())
            excerpt += c;
        else
            excerpt += QChar::ReplacementCharacter;
    }
    // Never half a surrogate pair at the cut.
    if (!excerpt.isEmpty() && excerpt.at(excerpt.size() - 1).isHighSurrogate()) {
        excerpt.chop(1);
        // The dropped half counts as left out: a two-unit emoji with a limit of 1 gives no text
        // and "2 more characters".
        --shown;
    }
    if (shown < text.size())
        excerpt += QStringLiteral("… (%1 more characters)").arg(text.size() - shown);
    return excerpt;
}

} // namespace common::qt
