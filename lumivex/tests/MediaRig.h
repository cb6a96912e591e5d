#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

namespace lumivex::test {

// What the media panels' cases set up beside their objects ("rig" in QML): folders to write
// into, camera frames and depth maps as a device's link would deliver them, the files the
// recorders wrote, and an older record to export.
class MediaRig : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A new empty folder of the test's temporary folder; its path.
    Q_INVOKABLE QString newFolder();
    // The device's name, which only its link gives it.
    Q_INVOKABLE void describeDevice(QObject* device, const QString& name) const;
    // The camera's name, picture size and role, which only its link gives it: the master camera's
    // frames complete the device's frames.
    Q_INVOKABLE void describeCamera(QObject* camera, const QString& name, int width, int height, bool master) const;
    // A grey 8-bit frame of the camera's size, every pixel `level`, taken at `timestamp` ms since
    // the epoch, delivered to the camera.
    Q_INVOKABLE void showFrame(QObject* camera, int level, double timestamp) const;
    // A depth map of the camera's size, every sample `depth` metres.
    Q_INVOKABLE void showDepthMap(QObject* camera, double depth) const;
    // The files under the folder, as paths relative to it, sorted.
    Q_INVOKABLE QStringList files(const QString& folder) const;
    // What a record file holds: "devices" (their names) and "frames" (the camera uid of every
    // camera frame, in order).
    Q_INVOKABLE QVariantMap readRecord(const QString& path) const;
    // A record in the older format of device 9 with cameras 1 (left) and 2 (right), an entry
    // every 100 ms for 1 s; its path.
    Q_INVOKABLE QString writeOlderRecord();

private:
    QTemporaryDir _files;
    int _folders = 0;
};

} // namespace lumivex::test
