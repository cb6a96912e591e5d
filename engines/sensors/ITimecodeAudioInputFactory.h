#pragma once

#include "engines/sensors/TimecodeAudioInput.h"

#include <QAudioFormat>
#include <QStringList>

#include <memory>

namespace tesmir {

// Where the timecode engine finds its audio inputs: the machine's devices, or a test's.
class ITimecodeAudioInputFactory {
public:
    virtual ~ITimecodeAudioInputFactory() = default;
    // The names of the input devices in the back end's order, repeats included.
    virtual QStringList deviceNames() const = 0;
    // Capture started on the first device of that name; null when there is none.
    virtual std::unique_ptr<TimecodeAudioInput> open(const QString& name, const QAudioFormat& format) = 0;
};

} // namespace tesmir
