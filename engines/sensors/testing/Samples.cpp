/*
 * Makes sensor inputs with the encoder and recorder libraries, and checks a playback by replaying
 * it. The short form of the recording writer supplies two fixed moments to the long one, and the
 * byte form reads that record back from a temporary file. In a record the uids tie measures to
 * their meta entry: 1 for the tag, 7 for the tracker.
 */
#include "engines/sensors/testing/Samples.h"

#include "engines/sensors/ElikoPlayback.h"

#include "lumivexio/Recorder.h"
#include "lumivexio/Uuid.h"
#include "model/show/Show.h"
#include "model/show/Timecode.h"
#include "model/show/Uwb.h"
#include "model/show/UwbTagList.h"

#include <QFile>
#include <QTemporaryDir>

#include <ltc.h>

#include <cmath>
#include <cstddef>
#include <memory>

namespace tesmir::testing {

namespace v1 = lumivexio::v1;

// One byte per sample, so at 48000 / 25 a frame takes about 1920 bytes and `count` frames about
// 1920 times as many. Fields of the start time that are not set here stay zero.
QByteArray ltcAudio(int hours, int minutes, int seconds, int frame, int count)
{
    LTCEncoder* encoder = ltc_encoder_create(48000, 25, LTC_TV_625_50, LTC_USE_DATE);
    SMPTETimecode start {};
    start.hours = static_cast<unsigned char>(hours);
    start.mins = static_cast<unsigned char>(minutes);
    start.secs = static_cast<unsigned char>(seconds);
    start.frame = static_cast<unsigned char>(frame);
    ltc_encoder_set_timecode(encoder, &start);
    QByteArray audio;
    for (int i = 0; i < count; ++i) {
        ltc_encoder_encode_frame(encoder);
        ltcsnd_sample_t* samples = nullptr;
        // The 1 resets the encoder's write position, so each pass gets its own frame only. The
        // pointer leads into the encoder's buffer, so the samples are copied before the next frame
        // is encoded.
        const int size = ltc_encoder_get_bufferptr(encoder, &samples, 1);
        audio.append(reinterpret_cast<const char*>(samples), size);
        ltc_encoder_inc_timecode(encoder);
    }
    ltc_encoder_free(encoder);
    return audio;
}

void writePlaybackRecording(const QString& path, const std::vector<PlaybackMeasure>& measures, std::uint64_t trackerBorn)
{
    lumivexio::Recorder recorder(path.toStdString(), false);
    // Its own id rather than a random one: the record is the same bytes at every run.
    lumivexio::Uuid uuid;
    uuid.fill(std::byte{0x5A});
    recorder.setUuid(uuid);
    v1::UwbTagMetaT meta;
    meta.uid = 1;
    meta.serial = "T1";
    recorder.write(meta);
    v1::AnnotatedTrackerMetaT tracker;
    tracker.uid = 7;
    tracker.name = "Ana";
    tracker.lifetime = {v1::AnnotatedTrackerMetaLifetimeEntry(trackerBorn, true)};
    recorder.write(tracker);
    // Each moment gives two measures with one timestamp, the tag's and the tracker's.
    for (const PlaybackMeasure& at : measures) {
        v1::UwbTagMeasureT measure;
        measure.uid = 1;
        measure.timestamp = at.time;
        measure.position = std::make_unique<v1::Vector3>(at.tagPosition);
        measure.position_std = std::make_unique<v1::Vector3>(at.tagDeviation);
        recorder.write(measure);
        v1::AnnotatedTrackerMeasureT annotated;
        annotated.uid = 7;
        annotated.timestamp = at.time;
        annotated.position = std::make_unique<v1::Vector3>(at.trackerPosition);
        annotated.scale = std::make_unique<v1::Vector3>(at.trackerScale);
        recorder.write(annotated);
    }
    recorder.close();
}

void writePlaybackRecording(const QString& path)
{
    const v1::Vector3 deviation(0.1, 0.1, 0.1);
    const v1::Vector3 scale(0.5, 0.5, 1.8);
    writePlaybackRecording(path,
        {{1000, {0, 0, 0}, deviation, {1, 1, 0}, scale}, {2000, {2, 4, 6}, deviation, {3, 1, 0}, scale}}, 1000);
}

QByteArray playbackRecording()
{
    // The directory goes with its content on return, so the bytes are read before that. A file
    // that does not open gives an empty array.
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("session.lumivex"));
    writePlaybackRecording(path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool replaysFinite(const ElikoPlayback& playback)
{
    const auto finite = [](const QVector3D& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); };
    Show show;
    show.uwbObject()->tags()->append([](UwbTag* tag) { tag->setSerial(QStringLiteral("T1")); });
    show.setPlayAnnotationAsTag(true);
    show.timecodeObject()->setConnected(true);
    // One copy and one show serve all the times, so what a replay leaves behind is there for the
    // next; the caller's playback is not replayed itself.
    ElikoPlayback copy(playback);
    // For the two-moment session: well before it, 1 ms before the first moment, on it, between the
    // two, on the last, 1 ms after it, and about 1.1e12 ms, far beyond any record.
    for (const std::uint64_t t : {0ull, 999ull, 1000ull, 1400ull, 2000ull, 2001ull, 1ull << 40}) {
        copy.replay(show, [t] { return t; });
        for (const auto& row : show.uwbObject()->tags()->rows()) {
            const UwbTag& tag = *row.item;
            if (!finite(tag.position()) || !finite(tag.standardDeviation()) || !finite(tag.positionTimecode())
                || !finite(tag.standardDeviationTimecode()))
                return false;
        }
    }
    return true;
}

} // namespace tesmir::testing
