#pragma once

#include "lumivex/media/IDeviceRecorder.h"
#include "lumivex/net/DeviceFrame.h"
#include "lumivexio/Recorder.h"

namespace lumivex {

// Records one camera device into a record file of the destination folder: the device's
// description, then every frame it delivers (whole device frames, or single camera frames when
// `synchronizedFrames` is off), written synchronously on this object's thread.
class DeviceRecorder : public IDeviceRecorder {
    Q_OBJECT

public:
    explicit DeviceRecorder(QObject* parent = nullptr);

    bool setDevice(Device* device) override;

public slots:
    bool record() override;
    bool stop() override;
    void onDeviceFrameReceived(const lumivex::net::SharedDeviceFrame& frame);
    void onCameraFrameReceived(const lumivex::net::SharedFrame& frame);

private:
    bool fail(int code, const QString& reason);

    lumivexio::Recorder _writer {"", true};
    QMetaObject::Connection _deviceFrames;
    QMetaObject::Connection _cameraFrames;
};

} // namespace lumivex
