#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace common::qt {

// A value as a variant of exactly its own type, through QVariant's own constructor where it has
// one (it stores the value in place, where QVariant::fromValue goes through the type's handler):
// list models read every row's roles this way.
template <class T>
QVariant asVariant(const T& value)
{
    return QVariant::fromValue(value);
}
inline QVariant asVariant(bool value) { return QVariant(value); }
inline QVariant asVariant(int value) { return QVariant(value); }
inline QVariant asVariant(uint value) { return QVariant(value); }
inline QVariant asVariant(qlonglong value) { return QVariant(value); }
inline QVariant asVariant(qulonglong value) { return QVariant(value); }
inline QVariant asVariant(double value) { return QVariant(value); }
inline QVariant asVariant(float value) { return QVariant(value); }
inline QVariant asVariant(const QString& value) { return QVariant(value); }
inline QVariant asVariant(const QStringList& value) { return QVariant(value); }
inline QVariant asVariant(const QByteArray& value) { return QVariant(value); }
inline QVariant asVariant(const QUrl& value) { return QVariant(value); }
inline QVariant asVariant(const QDateTime& value) { return QVariant(value); }

} // namespace common::qt
