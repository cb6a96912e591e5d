#pragma once

#include "engines/recording/AbstractPlayerWorker.h"
#include "engines/recording/IPlayer.h"
#include "engines/recording/PlayerRecordEntry.h"
#include "lumivex/media/AbstractPlayerFront.h"

namespace tvex {

// The player the program holds: ".lumivex" record files, with their devices, UWB metas and
// entries relayed in this library's types.
class Player : public lumivex::AbstractPlayerFront {
    Q_OBJECT

public:
    explicit Player(QObject* parent = nullptr);
    ~Player() override;

    AbstractPlayerWorker* worker() const { return static_cast<AbstractPlayerWorker*>(AbstractPlayerFront::worker()); }

signals:
    void devicesAvailable(const tvex::DevicePtrs& devices);
    void uwbTagsAvailable(const tvex::UwbTagMetas& tags);
    void uwbSystemsAvailable(const tvex::UwbSystemMetas& systems);
    void uwbAnchorsAvailable(const tvex::UwbAnchorMetas& anchors);
    void recordEntryAvailable(const tvex::PlayerRecordEntryPtr& entry);

protected:
    lumivex::AbstractPacedWorker* createWorker(const QString& suffix) override;
    void connectWorkerData(lumivex::AbstractPacedWorker& worker) override;
    void logWorkerError(int code, const QString& reason) override;
};

} // namespace tvex
