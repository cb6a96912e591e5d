#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace stringify {

// The library's version, one instance per process, shared by every QML engine.
class Version : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint major MEMBER _major CONSTANT)
    Q_PROPERTY(uint minor MEMBER _minor CONSTANT)
    Q_PROPERTY(uint patch MEMBER _patch CONSTANT)
    Q_PROPERTY(uint tag MEMBER _tag CONSTANT)
    Q_PROPERTY(QString readable MEMBER _readable CONSTANT)

public:
    explicit Version(QObject* parent = nullptr);

    static Version* version();
    static QObject* setVersion(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

private:
    uint _major;
    uint _minor;
    uint _patch;
    uint _tag;
    QString _readable;
};

} // namespace stringify
