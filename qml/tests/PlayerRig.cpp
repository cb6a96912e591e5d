/*
 * Ties a hand-ticked PlayerEngine to the application's player interface; attach() makes the engine
 * that start() and tick() need, and detach() takes it away again.
 */
#include "PlayerRig.h"

#include "engines/recording/PlayerApi.h"
#include "engines/recording/PlayerEngine.h"
#include "lumivex/media/tests/GeneratedRecord.h"
#include "model/show/Show.h"

namespace tesmir::test {

PlayerRig::PlayerRig(Application& application, QObject* parent)
    : QObject(parent)
    , _application(application)
{
}

PlayerRig::~PlayerRig()
{
    detach();
}

void PlayerRig::attach()
{
    detach();
    // Clears the file an earlier case may have left before the new engine gets the show.
    _application.showObject()->setPlaybackSimulatorFilepath({});
    _engine = std::make_unique<PlayerEngine>();
    _engine->setShow(_application.showObject());
    _application.playerApiObject()->setPlayer(_engine->player());
}

void PlayerRig::start()
{
    _engine->start();
}

void PlayerRig::tick()
{
    _engine->onUpdate(33);
}

void PlayerRig::detach()
{
    if (!_engine)
        return;
    // The player comes from the engine, so the interface lets go of it before the engine is
    // destroyed.
    _application.playerApiObject()->setPlayer(nullptr);
    _engine->stop();
    _engine.reset();
}

QString PlayerRig::writeRecord(const QString& name)
{
    const QString path = _records.filePath(name);
    lumivex::test::GeneratedRecord().write(path.toStdString());
    return path;
}

} // namespace tesmir::test
