#pragma once

#include "lumivex/media/LumivexPlayerWorker.h"
#include "lumivex/media/PlayerRecordEntry.h"
#include "lumivex/media/RawCapture.h"
#include "lumivex/media/RecordPlayerFront.h"

namespace lumivex {

// The camera library's player, for its QML panels: ".lumivex" record files and raw captures
// described by a ".json" file. A raw capture's frames of every camera at the current instant
// come through `framesAvailable`; a record's devices, UWB tags and entries through the others.
class Player : public RecordPlayerFront<Player, LumivexPlayerWorker> {
    Q_OBJECT

public:
    explicit Player(QObject* parent = nullptr);
    ~Player() override;

signals:
    void devicesAvailable(const lumivex::DevicePtrs& devices);
    void uwbTagsAvailable(const lumivex::UwbTagMetas& tags);
    void recordEntryAvailable(const lumivex::PlayerRecordEntryPtr& entry);
    void framesAvailable(const lumivex::RawCaptureFrames& frames);

protected:
    AbstractPacedWorker* createWorker(const QString& suffix) override;
    void connectWorkerData(AbstractPacedWorker& worker) override;
};

} // namespace lumivex
