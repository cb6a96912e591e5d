#pragma once

#include "common/LibraryVersion.h"
#include "common/qt/QmlSingleton.h"

#include <QObject>
#include <QString>

namespace common::qt {

// A library's version as QML reads it. The numbers are those the library was built with and
// none can be changed: a version that code or QML could rewrite would no longer say which
// library runs (and a protocol version taken from it would change what goes on the wire).
class VersionObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint major READ major CONSTANT)
    Q_PROPERTY(uint minor READ minor CONSTANT)
    Q_PROPERTY(uint patch READ patch CONSTANT)
    Q_PROPERTY(uint tag READ tag CONSTANT)
    Q_PROPERTY(QString readable READ readable CONSTANT)

public:
    uint major() const { return _major; }
    uint minor() const { return _minor; }
    uint patch() const { return _patch; }
    uint tag() const { return _tag; }
    // "major.minor.patch", followed by ".0x" and the tag as eight lower-case hexadecimal digits
    // unless the library shows its numbers only.
    QString readable() const { return _readable; }

    enum class Readable { WithTag, NumbersOnly };

protected:
    VersionObject(uint major, uint minor, uint patch, uint tag, Readable form = Readable::WithTag);

private:
    const uint _major;
    const uint _minor;
    const uint _patch;
    const uint _tag;
    const QString _readable;
};

// The process-wide version object of one library, shared by every QML engine and never owned
// by one: `class Version : public VersionSingleton<Version, LibraryVersion<2, 0, 3, 0xbd8053>> {};`
template <class Owner, class Numbers, VersionObject::Readable Form = VersionObject::Readable::WithTag>
class VersionSingleton : public VersionObject {
public:
    static Owner* version() { return processInstance<Owner>(); }
    // QML singleton provider; neither engine is consulted.
    static QObject* setVersion(QQmlEngine*, QJSEngine*) { return qmlSingleton<Owner>(); }

protected:
    VersionSingleton()
        : VersionObject(Numbers::versionMajor(), Numbers::versionMinor(), Numbers::versionPatch(),
            Numbers::versionTag(), Form)
    {
    }
};

} // namespace common::qt
