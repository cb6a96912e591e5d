#pragma once

#include <QByteArray>
#include <QString>

// Valid inputs of the sensor paths, made with the libraries' own writers, for the tests and the
// fuzz targets' seeds.
namespace tesmir::testing {

// LTC audio from libltc's encoder: 25 fps, 48 kHz, 8-bit unsigned, `count` frames from the given
// time on.
QByteArray ltcAudio(int hours, int minutes, int seconds, int frame, int count);

// A UWB session record: tag "T1" measured at 1000 ms at the origin and at 2000 ms at (2, 4, 6);
// the annotated tracker "Ana" alive from 1000 ms, at (1, 1, 0) at 1000 ms and (3, 1, 0) at
// 2000 ms.
void writePlaybackRecording(const QString& path);
// The same record as bytes.
QByteArray playbackRecording();

} // namespace tesmir::testing
