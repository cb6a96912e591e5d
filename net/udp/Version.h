#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace netudp {

// The library's version, one instance per process, shared by every QML engine.
class Version : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint major READ major CONSTANT)
    Q_PROPERTY(uint minor READ minor CONSTANT)
    Q_PROPERTY(uint patch READ patch CONSTANT)
    Q_PROPERTY(uint tag READ tag CONSTANT)
    Q_PROPERTY(QString readable READ readable CONSTANT)

public:
    explicit Version(QObject* parent = nullptr);

    uint major() const { return _major; }
    uint minor() const { return _minor; }
    uint patch() const { return _patch; }
    uint tag() const { return _tag; }
    QString readable() const { return _readable; }

    static Version* version();
    static QObject* setVersion(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

public Q_SLOTS:
    virtual bool setMajor(const uint& value);
    virtual bool setMinor(const uint& value);
    virtual bool setPatch(const uint& value);
    virtual bool setTag(const uint& value);
    virtual bool setReadable(const QString& value);

private:
    uint _major = 2;
    uint _minor = 0;
    uint _patch = 3;
    uint _tag = 0xbd8053;
    QString _readable;
};

} // namespace netudp
