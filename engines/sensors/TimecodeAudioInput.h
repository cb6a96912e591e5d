#pragma once

#include <QtGlobal>

class QIODevice;

namespace tesmir {

// One running audio capture the timecode engine reads; destroying it stops the capture.
class TimecodeAudioInput {
public:
    virtual ~TimecodeAudioInput() = default;
    // Where the samples arrive; its readyRead says when.
    virtual QIODevice* device() const = 0;
    virtual qint64 bytesReady() const = 0;
};

} // namespace tesmir
