#include "lumivex/media/Player.h"

#include "lumivex/Logger.h"
#include "lumivex/media/BrelCamPlayerWorker.h"
#include "lumivex/media/LumivexPlayerWorker.h"

namespace lumivex {

Player::Player(QObject* parent)
    : AbstractPlayerFront(parent)
{
    registerPlayerMetaTypes();
}

Player::~Player() = default;

AbstractPacedWorker* Player::createWorker(const QString& suffix)
{
    if (suffix == QLatin1String("lumivex"))
        return new LumivexPlayerWorker(this);
    if (suffix == QLatin1String("json"))
        return new BrelCamPlayerWorker(this);
    return nullptr;
}

void Player::connectWorkerData(AbstractPacedWorker& worker)
{
    auto* w = static_cast<AbstractPlayerWorker*>(&worker);
    connect(w, &AbstractPlayerWorker::devicesAvailable, this, &Player::devicesAvailable);
    connect(w, &AbstractPlayerWorker::uwbTagsAvailable, this, &Player::uwbTagsAvailable);
    connect(w, &AbstractPlayerWorker::recordEntryAvailable, this, &Player::recordEntryAvailable);
    if (auto* capture = qobject_cast<BrelCamPlayerWorker*>(w))
        connect(capture, &BrelCamPlayerWorker::framesAvailable, this, &Player::framesAvailable);
}

void Player::logWorkerError(int code, const QString& reason)
{
    Logger::MEDIA_DEVICE_PLAYER->error("[{}] [{}] {}", static_cast<const void*>(this), code, reason.toStdString());
}

} // namespace lumivex
