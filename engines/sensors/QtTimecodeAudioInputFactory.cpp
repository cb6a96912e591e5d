/*
 * Lists the machine's audio inputs through Qt Multimedia and opens one by name, wrapped in an
 * object whose lifetime is that of the capture.
 */
#include "engines/sensors/QtTimecodeAudioInputFactory.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>

namespace tesmir {

namespace {

class QtTimecodeAudioInput : public TimecodeAudioInput {
public:
    QtTimecodeAudioInput(const QAudioDeviceInfo& info, const QAudioFormat& format)
        : _input(info, format)
        , _device(_input.start())
    {
    }
    ~QtTimecodeAudioInput() override { _input.stop(); }

    QIODevice* device() const override { return _device; }
    qint64 bytesReady() const override { return _input.bytesReady(); }

private:
    // Must stay declared before `_device`: members are initialised in this order, and `_device`
    // comes from starting this input. The input also owns that device, so the pointer is good only
    // as long as this object lives.
    QAudioInput _input;
    QIODevice* _device;
};

} // namespace

QStringList QtTimecodeAudioInputFactory::deviceNames() const
{
    QStringList names;
    for (const QAudioDeviceInfo& info : QAudioDeviceInfo::availableDevices(QAudio::AudioInput))
        names << info.deviceName();
    return names;
}

std::unique_ptr<TimecodeAudioInput> QtTimecodeAudioInputFactory::open(const QString& name, const QAudioFormat& format)
{
    for (const QAudioDeviceInfo& info : QAudioDeviceInfo::availableDevices(QAudio::AudioInput)) {
        if (info.deviceName() == name)
            return std::make_unique<QtTimecodeAudioInput>(info, format);
    }
    return nullptr;
}

} // namespace tesmir
