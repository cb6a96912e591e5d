/*
 * Plays audio capture from memory: fed bytes queue in a device, readyRead announces them, and
 * reads take them off the front. Opening a listed name makes an input that registers itself as the
 * factory's current one.
 */
#include "engines/sensors/testing/FakeTimecodeInputs.h"

#include <algorithm>

namespace tesmir::testing {

void FeedDevice::feed(const QByteArray& bytes)
{
    _pending += bytes;
    emit readyRead();
}

qint64 FeedDevice::readData(char* data, qint64 max)
{
    const qint64 n = std::min<qint64>(max, _pending.size());
    std::copy_n(_pending.constData(), n, data);
    _pending.remove(0, static_cast<int>(n));
    return n;
}

FakeTimecodeInputs::Input::Input(FakeTimecodeInputs* owner)
    : inputs(owner)
{
    owner->current = this;
}

FakeTimecodeInputs::Input::~Input()
{
    // A later input may have taken the place already; its registration must survive this one's
    // end.
    if (inputs->current == this)
        inputs->current = nullptr;
}

std::unique_ptr<TimecodeAudioInput> FakeTimecodeInputs::open(const QString& name, const QAudioFormat& format)
{
    opened << name;
    lastFormat = format;
    if (!deviceNames().contains(name))
        return nullptr;
    return std::make_unique<Input>(this);
}

} // namespace tesmir::testing
