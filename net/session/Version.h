#pragma once

#include <QObject>
#include <QString>

namespace netsession {

// The library's version; its major number is the protocol version of the announcements.
class Version : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint major READ major WRITE setMajor NOTIFY majorChanged)
    Q_PROPERTY(uint minor READ minor WRITE setMinor NOTIFY minorChanged)
    Q_PROPERTY(uint patch READ patch WRITE setPatch NOTIFY patchChanged)
    Q_PROPERTY(uint tag READ tag WRITE setTag NOTIFY tagChanged)
    Q_PROPERTY(QString readable READ readable WRITE setReadable NOTIFY readableChanged)

public:
    explicit Version(QObject* parent = nullptr);

    // The process-wide instance, created on first use.
    static Version* version();

    uint major() const { return _major; }
    uint minor() const { return _minor; }
    uint patch() const { return _patch; }
    uint tag() const { return _tag; }
    QString readable() const { return _readable; }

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
    uint _major = 1;
    uint _minor = 0;
    uint _patch = 6;
    uint _tag = 0x0DD56904;
    QString _readable;
};

} // namespace netsession
