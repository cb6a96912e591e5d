/*
 * Chooses the worker by file suffix: "json" gets a raw capture worker, and other suffixes are left
 * to the shared front, which also does the common wiring.
 */
#include "lumivex/media/Player.h"

#include "lumivex/media/BrelCamPlayerWorker.h"

namespace lumivex {

Player::Player(QObject* parent)
    : RecordPlayerFront(parent)
{
    registerPlayerMetaTypes();
}

Player::~Player() = default;

AbstractPacedWorker* Player::createWorker(const QString& suffix)
{
    if (suffix == QLatin1String("json"))
        return new BrelCamPlayerWorker(this);
    return RecordPlayerFront::createWorker(suffix);
}

void Player::connectWorkerData(AbstractPacedWorker& worker)
{
    RecordPlayerFront::connectWorkerData(worker);
    // The cast gives null for other kinds of worker, so framesAvailable is wired for raw captures
    // only.
    if (auto* capture = qobject_cast<BrelCamPlayerWorker*>(&worker))
        connect(capture, &BrelCamPlayerWorker::framesAvailable, this, &Player::framesAvailable);
}

} // namespace lumivex
