#pragma once

#include "lumivexio/Schema.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace tesmir {
class ElikoPlayback;
}

// Valid inputs of the sensor paths, made with the libraries' own writers, and what the tests and
// the fuzz targets check of them.
namespace tesmir::testing {

// LTC audio from libltc's encoder: 25 fps, 48 kHz, 8-bit unsigned, `count` frames from the given
// time on.
QByteArray ltcAudio(int hours, int minutes, int seconds, int frame, int count);

// One recorded moment of the tag "T1" and of the annotated tracker "Ana".
struct PlaybackMeasure {
    std::uint64_t time;
    lumivexio::v1::Vector3 tagPosition;
    lumivexio::v1::Vector3 tagDeviation;
    lumivexio::v1::Vector3 trackerPosition;
    lumivexio::v1::Vector3 trackerScale;
};

// A UWB session record: the tag and the annotated tracker, alive from `trackerBorn`, at the
// given moments.
void writePlaybackRecording(const QString& path, const std::vector<PlaybackMeasure>& measures, std::uint64_t trackerBorn);
// The session most tests replay: "T1" at the origin at 1000 ms and at (2, 4, 6) at 2000 ms;
// "Ana" alive from 1000 ms, at (1, 1, 0) at 1000 ms and (3, 1, 0) at 2000 ms.
void writePlaybackRecording(const QString& path);
// The same record as bytes.
QByteArray playbackRecording();

// Replays the models on a show holding "T1", at times around and between the recorded ones;
// false as soon as a tag holds a vector that is not finite.
bool replaysFinite(const ElikoPlayback& playback);

} // namespace tesmir::testing
