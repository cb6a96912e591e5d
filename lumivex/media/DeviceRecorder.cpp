#include "lumivex/media/DeviceRecorder.h"

#include "lumivex/Logger.h"
#include "lumivex/media/DeviceMediaError.h"
#include "lumivex/media/MediaFileName.h"
#include "lumivex/media/RecordFrames.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <limits>

namespace lumivex {

namespace {

const void* address(const QObject* object) { return static_cast<const void*>(object); }

} // namespace

DeviceRecorder::DeviceRecorder(QObject* parent) : IDeviceRecorder(parent)
{
    connect(this, &IDeviceRecorder::error, this, [this](int code, const QString& reason) {
        Logger::MEDIA_DEVICE_RECORDER->error("[{}] {} : {}", address(this), code, reason.toStdString());
    });
}

bool DeviceRecorder::setDevice(Device* device)
{
    if (device == _device)
        return false;
    _device = device;
    emit deviceChanged(device);
    disconnect(_deviceFrames);
    disconnect(_cameraFrames);
    if (!device)
        return true;
    _deviceFrames = connect(device, &IDevice::deviceFrameReceived, this, [this](net::SharedDeviceFrame frame) {
        if (synchronizedFrames())
            onDeviceFrameReceived(frame);
    });
    _cameraFrames = connect(device, &IDevice::cameraFrameReceived, this, [this](net::SharedFrame frame) {
        if (!synchronizedFrames())
            onCameraFrameReceived(frame);
    });
    return true;
}

bool DeviceRecorder::fail(int code, const QString& reason)
{
    emit error(code, reason);
    return false;
}

bool DeviceRecorder::record()
{
    if (isRecording())
        return fail(DeviceMediaError::FailWrite, QStringLiteral("Recorder already recording"));
    if (!_device)
        return fail(DeviceMediaError::FailWrite, QStringLiteral("Recorder doesn't have any device"));

    const QString name = QDateTime::currentDateTime().toString(fileNameFormat());
    setFileName(name + QStringLiteral(".lumivex"));
    setFullPath(destination() + QStringLiteral("/") + fileName());
    const auto refuse = [this](const QString& why) {
        emit error(DeviceMediaError::FailOpenFile, QStringLiteral("Fail to open file ") + fullPath() + ", " + why);
        stop();
        return false;
    };
    if (!isSinglePathComponent(name))
        return refuse(QStringLiteral("the file name format must give one file name"));
    // An empty destination would put the file at the root folder.
    if (destination().isEmpty() || !QDir(destination()).exists())
        return refuse(QStringLiteral("the destination folder does not exist"));
    try {
        _writer.open(fullPath().toStdString(), true);
        setDuration(0);
        setFileSize(0);
        setRecording(true);
        bapi::lumivexio::v1::DeviceT description;
        _device->write(description);
        _writer.write(description);
        setFileSize(_writer.size());
    } catch (const std::exception& e) {
        return refuse(QString::fromStdString(e.what()));
    }
    return true;
}

bool DeviceRecorder::stop()
{
    setRecording(false);
    try {
        _writer.close();
    } catch (const std::exception& e) {
        Logger::MEDIA_DEVICE_RECORDER->error("[{}] Fail to close record file {} with error {}", address(this),
            fileName().toStdString(), e.what());
    }
    return true;
}

void DeviceRecorder::onDeviceFrameReceived(const net::SharedDeviceFrame& frame)
{
    if (!isRecording() || !frame || !_writer.isOpen())
        return;
    bapi::lumivexio::v1::CameraFrameT record;
    for (const net::SharedFrame& cameraFrame : *frame) {
        if (!cameraFrame)
            continue;
        try {
            toRecordFrame(*cameraFrame, record);
            _writer.write(record);
        } catch (const std::exception& e) {
            Logger::MEDIA_DEVICE_RECORDER->error("[{}] Fail to write frame in record file {} with error {}",
                address(this), fileName().toStdString(), e.what());
            stop();
            return;
        }
    }
    setFileSize(_writer.size());
    const auto duration = _writer.duration().count();
    setDuration(int(std::clamp<decltype(duration)>(duration, 0, std::numeric_limits<int>::max())));
}

void DeviceRecorder::onCameraFrameReceived(const net::SharedFrame& frame)
{
    if (!frame)
        return;
    auto single = std::make_shared<net::DeviceFrame>();
    single->append(frame);
    if (_device)
        single->setId(_device->uid());
    onDeviceFrameReceived(single);
}

} // namespace lumivex
