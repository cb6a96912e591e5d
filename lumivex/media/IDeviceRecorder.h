/*
 * Keeps the observable state of a recorder and leaves the work to derived classes, which must
 * supply record(), stop() and setDevice(). QML can write the name format, destination,
 * synchronization flag and device. The remaining properties are read-only to it, and their public
 * setters are there for C++ code to report progress through the change signals.
 */
#pragma once

#include "lumivex/Device.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace lumivex {

// What QML sees of a recorder of one camera device into a record file.
class IDeviceRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fileNameFormat READ fileNameFormat WRITE setFileNameFormat NOTIFY fileNameFormatChanged)
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString fullPath READ fullPath NOTIFY fullPathChanged)
    Q_PROPERTY(qulonglong fileSize READ fileSize NOTIFY fileSizeChanged)
    Q_PROPERTY(int duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(bool synchronizedFrames READ synchronizedFrames WRITE setSynchronizedFrames NOTIFY
            synchronizedFramesChanged)
    Q_PROPERTY(lumivex::Device* device READ device WRITE setDevice NOTIFY deviceChanged)

public:
    using QObject::QObject;

    const QString& fileNameFormat() const { return _fileNameFormat; }
    const QString& destination() const { return _destination; }
    bool isRecording() const { return _isRecording; }
    const QString& fileName() const { return _fileName; }
    const QString& fullPath() const { return _fullPath; }
    qulonglong fileSize() const { return _fileSize; }
    int duration() const { return _duration; }
    bool synchronizedFrames() const { return _synchronizedFrames; }
    // Null before a device is set and again once the device has been destroyed, so callers check
    // it on each use.
    Device* device() const { return _device; }

    virtual bool setFileNameFormat(const QString& value);
    virtual bool setDestination(const QString& value);
    virtual bool setRecording(bool value);
    virtual bool setFileName(const QString& value);
    virtual bool setFullPath(const QString& value);
    virtual bool setFileSize(qulonglong value);
    virtual bool setDuration(int value);
    virtual bool setSynchronizedFrames(bool value);
    // Pure virtual, so the derived class must both store the pointer in _device and emit
    // deviceChanged.
    virtual bool setDevice(Device* device) = 0;

public slots:
    virtual bool record() = 0;
    virtual bool stop() = 0;

signals:
    void fileNameFormatChanged(QString fileNameFormat);
    void destinationChanged(QString destination);
    void isRecordingChanged(bool isRecording);
    void fileNameChanged(QString fileName);
    void fullPathChanged(QString fullPath);
    void fileSizeChanged(qulonglong fileSize);
    void durationChanged(int duration);
    void synchronizedFramesChanged(bool synchronizedFrames);
    void deviceChanged(lumivex::Device* device);
    void error(int e, QString reason);

protected:
    // Does not own the device. QPointer clears itself when the device is deleted, but emits no
    // deviceChanged when it does.
    QPointer<Device> _device;

private:
    // A Qt date format; its hyphens keep colons, which Windows forbids in file names, out of the
    // time part.
    QString _fileNameFormat = QStringLiteral("yyyy-MM-ddThh-mm-ss");
    QString _destination;
    bool _isRecording = false;
    QString _fileName;
    QString _fullPath;
    qulonglong _fileSize = 0;
    int _duration = 0;
    bool _synchronizedFrames = true;
};

} // namespace lumivex
