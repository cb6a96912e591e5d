#pragma once

#include "engines/recording/IPlayer.h"
#include "engines/recording/PlayerRecordEntry.h"
#include "lumivex/media/AbstractPacedWorker.h"

namespace tvex {

// Base of the player library's workers: the camera library's pacing with the data signals of
// this library's entries, UWB systems and anchors included.
class AbstractPlayerWorker : public lumivex::AbstractPacedWorker {
    Q_OBJECT

public:
    explicit AbstractPlayerWorker(QObject* parent = nullptr);

signals:
    void devicesAvailable(const tvex::DevicePtrs& devices);
    void uwbAnchorsAvailable(const tvex::UwbAnchorMetas& anchors);
    void uwbTagsAvailable(const tvex::UwbTagMetas& tags);
    void uwbSystemsAvailable(const tvex::UwbSystemMetas& systems);
    void recordEntryAvailable(const tvex::PlayerRecordEntryPtr& entry);
};

} // namespace tvex
