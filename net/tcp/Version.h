#pragma once

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace net::tcp {

// The library's version, one object per process, shared by every QML engine.
class Version : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint major READ major CONSTANT)
    Q_PROPERTY(uint minor READ minor CONSTANT)
    Q_PROPERTY(uint patch READ patch CONSTANT)
    Q_PROPERTY(uint tag READ tag CONSTANT)
    Q_PROPERTY(QString readable READ readable CONSTANT)

public:
    explicit Version(QObject* parent = nullptr);

    static Version* version();
    // Singleton provider for QML; the object stays owned by the program.
    static QObject* setVersion(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    uint major() const { return _major; }
    uint minor() const { return _minor; }
    uint patch() const { return _patch; }
    uint tag() const { return _tag; }
    QString readable() const { return _readable; }

public Q_SLOTS:
    virtual bool setMajor(const uint& value);
    virtual bool setMinor(const uint& value);
    virtual bool setPatch(const uint& value);
    virtual bool setTag(const uint& value);
    virtual bool setReadable(const QString& value);

private:
    uint _major = 1;
    uint _minor = 3;
    uint _patch = 5;
    uint _tag = 0x07bcde45;
    QString _readable;
};

} // namespace net::tcp
