#pragma once

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace tesmir {

// The application's version as the program, its LAN session and QML read it. The setters only
// store and notify: `readable` is what the constructor built unless it is written itself.
class Version : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint major READ major WRITE setMajor NOTIFY majorChanged)
    Q_PROPERTY(uint minor READ minor WRITE setMinor NOTIFY minorChanged)
    Q_PROPERTY(uint patch READ patch WRITE setPatch NOTIFY patchChanged)
    Q_PROPERTY(uint tag READ tag WRITE setTag NOTIFY tagChanged)
    Q_PROPERTY(QString readable READ readable WRITE setReadable NOTIFY readableChanged)

public:
    explicit Version(QObject* parent = nullptr);

    // The process instance, made on first use and kept until exit.
    static Version* instance();
    // QML singleton provider: the process instance, which no engine deletes.
    static QObject* setVersion(QQmlEngine* engine, QJSEngine* scriptEngine);

    uint major() const { return _major; }
    uint minor() const { return _minor; }
    uint patch() const { return _patch; }
    uint tag() const { return _tag; }
    QString readable() const { return _readable; }

    bool setMajor(const uint& value);
    bool setMinor(const uint& value);
    bool setPatch(const uint& value);
    bool setTag(const uint& value);
    bool setReadable(const QString& value);

signals:
    void majorChanged(uint major);
    void minorChanged(uint minor);
    void patchChanged(uint patch);
    void tagChanged(uint tag);
    void readableChanged(const QString& readable);

private:
    uint _major = 1;
    uint _minor = 5;
    uint _patch = 6;
    uint _tag = 0;
    QString _readable;
};

} // namespace tesmir
