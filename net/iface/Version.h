#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace netiface {

// The library's version, one instance per process, shared by every QML engine.
class Version : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint major READ major WRITE setMajor NOTIFY majorChanged)
    Q_PROPERTY(uint minor READ minor WRITE setMinor NOTIFY minorChanged)
    Q_PROPERTY(uint patch READ patch WRITE setPatch NOTIFY patchChanged)
    Q_PROPERTY(uint tag READ tag WRITE setTag NOTIFY tagChanged)
    Q_PROPERTY(QString readable READ readable WRITE setReadable NOTIFY readableChanged)

public:
    explicit Version(QObject* parent = nullptr);

    uint major() const { return _major; }
    uint minor() const { return _minor; }
    uint patch() const { return _patch; }
    uint tag() const { return _tag; }
    QString readable() const { return _readable; }

    static Version* version();
    static QObject* setVersion(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // Setting a number leaves `readable` as it was.
    virtual bool setMajor(const uint& value);
    virtual bool setMinor(const uint& value);
    virtual bool setPatch(const uint& value);
    virtual bool setTag(const uint& value);
    virtual bool setReadable(const QString& value);

signals:
    void majorChanged(uint major);
    void minorChanged(uint minor);
    void patchChanged(uint patch);
    void tagChanged(uint tag);
    void readableChanged(QString readable);

private:
    uint _major = 2;
    uint _minor = 0;
    uint _patch = 1;
    uint _tag = 0x080fa911;
    QString _readable;
};

} // namespace netiface
