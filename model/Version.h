#pragma once

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace tesmir {

// The application's version as the program, its LAN session and QML read it. The setters only
// store and notify: `readable` is what the constructor built unless it is written itself.
// Its properties come from the declaration table Version.properties.
class Version : public QObject {
    Q_OBJECT
#include "model/VersionProperties.h"

public:
    explicit Version(QObject* parent = nullptr);

    // The process instance, made on first use and kept until exit.
    static Version* instance();
    // QML singleton provider: the process instance, which no engine deletes.
    static QObject* setVersion(QQmlEngine* engine, QJSEngine* scriptEngine);
};

} // namespace tesmir
