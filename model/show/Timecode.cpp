#include "model/show/Timecode.h"

#include "common/PositiveZero.h"

#include <algorithm>

namespace tesmir {

Timecode::Timecode(QObject* parent) : TableObject(parent) {}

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
        // A stored negative zero reads as zero (see common::positiveZero).
        setFps(common::positiveZero(settings->fps()));
        setRecorderEnabled(settings->recorderEnabled());
        setPlaybackEnabled(settings->playbackEnabled());
    }
    return true;
}

} // namespace tesmir
