#pragma once

#include "engines/recording/IPlayer.h"
#include "engines/recording/LumivexPlayerWorker.h"
#include "engines/recording/PlayerRecordEntry.h"
#include "lumivex/media/RecordPlayerFront.h"

namespace tvex {

// The player the program holds: ".lumivex" record files, with their devices, UWB metas and
// entries relayed in this library's types.
class Player : public lumivex::RecordPlayerFront<Player, LumivexPlayerWorker> {
    Q_OBJECT

public:
    explicit Player(QObject* parent = nullptr);
    ~Player() override;

signals:
    void devicesAvailable(const tvex::DevicePtrs& devices);
    void uwbTagsAvailable(const tvex::UwbTagMetas& tags);
    void uwbSystemsAvailable(const tvex::UwbSystemMetas& systems);
    void uwbAnchorsAvailable(const tvex::UwbAnchorMetas& anchors);
    void recordEntryAvailable(const tvex::PlayerRecordEntryPtr& entry);
};

} // namespace tvex
