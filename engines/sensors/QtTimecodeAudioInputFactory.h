#pragma once

#include "engines/sensors/ITimecodeAudioInputFactory.h"

namespace tesmir {

// The machine's audio inputs through Qt Multimedia.
class QtTimecodeAudioInputFactory : public ITimecodeAudioInputFactory {
public:
    QStringList deviceNames() const override;
    std::unique_ptr<TimecodeAudioInput> open(const QString& name, const QAudioFormat& format) override;
};

} // namespace tesmir
