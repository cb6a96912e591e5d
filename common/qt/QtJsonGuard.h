#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace common::qt {

// Qt's JSON reader leaks the earlier value of a key that an object repeats, so JSON from outside
// is checked before Qt reads it: the reason it must be refused, or null. Keys are compared as
// written; a key with an escape could spell a repeat in another way, and Qt ends a key at a raw
// control character, which JSON forbids in any string, so both are refused too.
const char* unreadableByQtJson(const QByteArray& json);

struct JsonReading {
    // Null when the text was refused or did not parse.
    QJsonDocument document;
    // Why not: the guard's reason, or Qt's parse error and its offset; empty when it parsed.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Every reading of JSON from outside (the network, files, QML text): the guard, then Qt.
JsonReading readOutsideJson(const QByteArray& json);

} // namespace common::qt
