#include "sensors/testing/Samples.h"

#include "lumivexio/Recorder.h"

#include <QFile>
#include <QTemporaryDir>

#include <ltc.h>

#include <memory>
#include <utility>

namespace tesmir::testing {
namespace {

namespace v1 = lumivexio::v1;

std::unique_ptr<v1::Vector3> vec(double x, double y, double z) { return std::make_unique<v1::Vector3>(x, y, z); }

} // namespace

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
        const int size = ltc_encoder_get_bufferptr(encoder, &samples, 1);
        audio.append(reinterpret_cast<const char*>(samples), size);
        ltc_encoder_inc_timecode(encoder);
    }
    ltc_encoder_free(encoder);
    return audio;
}

void writePlaybackRecording(const QString& path)
{
    lumivexio::Recorder recorder(path.toStdString(), false);
    v1::UwbTagMetaT meta;
    meta.uid = 1;
    meta.serial = "T1";
    recorder.write(meta);
    v1::AnnotatedTrackerMetaT tracker;
    tracker.uid = 7;
    tracker.name = "Ana";
    tracker.lifetime = {v1::AnnotatedTrackerMetaLifetimeEntry(1000, true)};
    recorder.write(tracker);
    for (const auto& [time, x] : {std::pair<std::uint64_t, double> {1000, 0.0}, {2000, 1.0}}) {
        v1::UwbTagMeasureT measure;
        measure.uid = 1;
        measure.timestamp = time;
        measure.position = vec(2 * x, 4 * x, 6 * x);
        measure.position_std = vec(0.1, 0.1, 0.1);
        recorder.write(measure);
        v1::AnnotatedTrackerMeasureT annotated;
        annotated.uid = 7;
        annotated.timestamp = time;
        annotated.position = vec(1 + 2 * x, 1, 0);
        annotated.scale = vec(0.5, 0.5, 1.8);
        recorder.write(annotated);
    }
    recorder.close();
}

QByteArray playbackRecording()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("session.lumivex"));
    writePlaybackRecording(path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace tesmir::testing
