#include "outputs/osc/OscName.h"

#include "net/stringify/TextScan.h"

#include <QByteArray>

namespace tesmir {

namespace {

// Printable ASCII that an address part may hold as it is, besides letters, digits and "-._~",
// which percent-encoding never touches.
const QByteArray KEPT = QByteArrayLiteral("!\"$&'()+:;<=>@\\^`|");

} // namespace

QString OscName::canonical(const QString& name, Qt::CaseSensitivity cs)
{
    QString text = name.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
    // Both sides through one mapping: lower case is not always one character for one.
    return cs == Qt::CaseSensitive ? text : text.toLower();
}

QString OscName::escape(const QString& name)
{
    return QString::fromLatin1(canonical(name, Qt::CaseInsensitive).toUtf8().toPercentEncoding(KEPT));
}

QString OscName::unescape(const QString& part)
{
    if (!part.contains(QLatin1Char('%')))
        return part;
    const QByteArray in = part.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        const int high = in[i] == '%' && i + 2 < in.size() ? stringify::scan::hexValue(in[i + 1]) : -1;
        const int low = high >= 0 ? stringify::scan::hexValue(in[i + 2]) : -1;
        if (low < 0) {
            out.append(in[i]);
            continue;
        }
        out.append(char(high * 16 + low));
        i += 2;
    }
    return QString::fromUtf8(out);
}

} // namespace tesmir
