#include "model/Timecode.h"

#include "common/Assign.h"

#include <algorithm>

namespace tesmir {

Timecode::Timecode(QObject* parent) : TableObject(parent) {}

bool Timecode::setEnabled(const bool& value)
{
    return common::assignReplicated(this, _enabled, value, &Timecode::enabledChanged, SETTINGS_GROUP);
}

bool Timecode::setFps(const double& value)
{
    return common::assignReplicated(this, _fps, value, &Timecode::fpsChanged, SETTINGS_GROUP);
}

bool Timecode::setRecorderEnabled(const bool& value)
{
    return common::assignReplicated(this, _recorderEnabled, value, &Timecode::recorderEnabledChanged, SETTINGS_GROUP);
}

bool Timecode::setPlaybackEnabled(const bool& value)
{
    return common::assignReplicated(this, _playbackEnabled, value, &Timecode::playbackEnabledChanged, SETTINGS_GROUP);
}

bool Timecode::setHours(const int& value)
{
    return common::assignAndNotify(this, _hours, value, &Timecode::hoursChanged);
}

bool Timecode::setMinutes(const int& value)
{
    return common::assignAndNotify(this, _minutes, value, &Timecode::minutesChanged);
}

bool Timecode::setSeconds(const int& value)
{
    return common::assignAndNotify(this, _seconds, value, &Timecode::secondsChanged);
}

bool Timecode::setFrames(const int& value)
{
    return common::assignAndNotify(this, _frames, value, &Timecode::framesChanged);
}

bool Timecode::setReversed(const bool& value)
{
    return common::assignAndNotify(this, _reversed, value, &Timecode::reversedChanged);
}

bool Timecode::setConnected(const bool& value)
{
    return common::assignAndNotify(this, _connected, value, &Timecode::connectedChanged);
}

quint64 Timecode::toMs() const
{
    // 2^64: the first period a 64-bit count cannot hold.
    constexpr double periodLimit = 18446744073709551616.0;
    // A negative digit counts as 0: it would otherwise wrap to an enormous count.
    const auto wide = [](int v) { return static_cast<quint64>(std::max(v, 0)); };
    quint64 framePart = 0;
    if (_fps > 0.0) {
        const double period = 1000.0 / _fps;
        if (period < periodLimit)
            framePart = static_cast<quint64>(period) * wide(_frames);
    }
    return wide(_seconds) * 1000u + wide(_minutes) * 60000u + wide(_hours) * 3600000u + framePart;
}

flatbuffers::uoffset_t Timecode::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::TimecodeSettings> settings;
    if ((attributes >> SETTINGS_GROUP) & 1u)
        settings = fbs::CreateTimecodeSettings(builder, _enabled, _fps, _recorderEnabled, _playbackEnabled);
    return fbs::CreateTimecode(builder, settings).o;
}

bool Timecode::flatbuffersReadTable(const fbs::Timecode& table, const netrep::Flags&)
{
    if (const auto* settings = table.settings()) {
        setEnabled(settings->enabled());
        setFps(settings->fps());
        setRecorderEnabled(settings->recorderEnabled());
        setPlaybackEnabled(settings->playbackEnabled());
    }
    return true;
}

} // namespace tesmir
