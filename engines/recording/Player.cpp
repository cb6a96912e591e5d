#include "engines/recording/Player.h"

#include "engines/recording/LumivexPlayerWorker.h"

#include "model/Logger.h"

namespace tvex {

Player::Player(QObject* parent)
    : AbstractPlayerFront(parent)
{
    registerPlayerMetaTypes();
}

Player::~Player() = default;

lumivex::AbstractPacedWorker* Player::createWorker(const QString& suffix)
{
    if (suffix == QLatin1String("lumivex"))
        return new LumivexPlayerWorker(this);
    return nullptr;
}

void Player::connectWorkerData(lumivex::AbstractPacedWorker& worker)
{
    auto* w = static_cast<AbstractPlayerWorker*>(&worker);
    connect(w, &AbstractPlayerWorker::devicesAvailable, this, &Player::devicesAvailable);
    connect(w, &AbstractPlayerWorker::uwbTagsAvailable, this, &Player::uwbTagsAvailable);
    connect(w, &AbstractPlayerWorker::uwbSystemsAvailable, this, &Player::uwbSystemsAvailable);
    connect(w, &AbstractPlayerWorker::uwbAnchorsAvailable, this, &Player::uwbAnchorsAvailable);
    connect(w, &AbstractPlayerWorker::recordEntryAvailable, this, &Player::recordEntryAvailable);
}

void Player::logWorkerError(int code, const QString& reason)
{
    tesmir::Logger::PLAYERENGINE->warn("[ {} ] \"{}\"", code, reason.toStdString());
}

} // namespace tvex
