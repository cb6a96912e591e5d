#pragma once

#include "app/Application.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tesmir {
class PlayerEngine;
}

namespace tesmir::test {

// A player engine over the fixture's show whose player the application's player interface
// drives ("playerRig" in QML), ticked by hand, and the records it plays.
class PlayerRig : public QObject {
    Q_OBJECT

public:
    static constexpr const char* CONTEXT_NAME = "playerRig";

    explicit PlayerRig(Application& application, QObject* parent = nullptr);
    ~PlayerRig() override;

    // A new engine, not started, its player attached; the show names no playback file.
    Q_INVOKABLE void attach();
    Q_INVOKABLE void start();
    // One tick of the engine: the player takes the show's playback file.
    Q_INVOKABLE void tick();
    // The engine stopped and gone, the player interface detached.
    Q_INVOKABLE void detach();
    // A record 100 ms long with an entry every 10 ms; its path.
    Q_INVOKABLE QString writeRecord(const QString& name);

private:
    Application& _application;
    QTemporaryDir _records;
    std::unique_ptr<PlayerEngine> _engine;
};

} // namespace tesmir::test
