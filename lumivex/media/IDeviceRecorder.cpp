/*
 * Each setter hands its field and change signal to one shared helper, which stores a value and
 * signals it when it differs from the old one. The setters only keep state: nothing here opens a
 * file or starts a recording, so a derived recorder calls them to publish its progress.
 */
#include "lumivex/media/IDeviceRecorder.h"

#include "common/Assign.h"

namespace lumivex {

using common::assignAndNotify;

bool IDeviceRecorder::setFileNameFormat(const QString& value)
{
    return assignAndNotify(this, _fileNameFormat, value, &IDeviceRecorder::fileNameFormatChanged);
}

bool IDeviceRecorder::setDestination(const QString& value)
{
    return assignAndNotify(this, _destination, value, &IDeviceRecorder::destinationChanged);
}

// Moves the flag that QML watches and nothing else; record() and stop() are left to the derived
// class.
bool IDeviceRecorder::setRecording(bool value)
{
    return assignAndNotify(this, _isRecording, value, &IDeviceRecorder::isRecordingChanged);
}

bool IDeviceRecorder::setFileName(const QString& value)
{
    return assignAndNotify(this, _fileName, value, &IDeviceRecorder::fileNameChanged);
}

bool IDeviceRecorder::setFullPath(const QString& value)
{
    return assignAndNotify(this, _fullPath, value, &IDeviceRecorder::fullPathChanged);
}

bool IDeviceRecorder::setFileSize(qulonglong value)
{
    return assignAndNotify(this, _fileSize, value, &IDeviceRecorder::fileSizeChanged);
}

bool IDeviceRecorder::setDuration(int value)
{
    return assignAndNotify(this, _duration, value, &IDeviceRecorder::durationChanged);
}

bool IDeviceRecorder::setSynchronizedFrames(bool value)
{
    return assignAndNotify(this, _synchronizedFrames, value, &IDeviceRecorder::synchronizedFramesChanged);
}

} // namespace lumivex
