#pragma once

#include "lumivex/media/AbstractPacedWorker.h"
#include "lumivex/media/PlayerRecordEntry.h"

namespace lumivex {

// Base of the camera library's workers: the shared pacing with the data signals of this
// library's entries (devices and UWB tags, no UWB systems or anchors).
class AbstractPlayerWorker : public AbstractPacedWorker {
    Q_OBJECT

public:
    explicit AbstractPlayerWorker(QObject* parent = nullptr);

signals:
    void devicesAvailable(const lumivex::DevicePtrs& devices);
    void uwbTagsAvailable(const lumivex::UwbTagMetas& tags);
    void recordEntryAvailable(const lumivex::PlayerRecordEntryPtr& entry);
};

} // namespace lumivex
