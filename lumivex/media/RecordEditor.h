#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace flatbuffers {
class JsonParser;
}

namespace lumivex {

namespace net {
class RecordFile;
namespace fbs {
struct DeviceT;
struct RecordMetaT;
} // namespace fbs
} // namespace net

// Reads and replaces the description of the recorded device in a file of the older record
// format, as JSON. A patch is written to a copy (new Device block, meta pointing at it, new
// trailer) that then replaces the file, so a failure never leaves a damaged record.
class RecordEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit RecordEditor(QObject* parent = nullptr);
    ~RecordEditor() override;

    bool isOpen() const;
    QString fileName() const;
    const QString& error() const { return _error; }

    // A Device table of the camera network schema, verified before it is written.
    bool patchDevice(const std::uint8_t* data, std::size_t size);

public slots:
    bool open(const QString& fileName);
    bool patchDevice(const QString& json);
    QString extractDeviceJson();
    bool close();

signals:
    void isOpenChanged(bool isOpen);
    void fileNameChanged(QString fileName);
    void errorChanged(QString error);

private:
    bool setError(const QString& error);
    bool write(const net::fbs::DeviceT& device);
    // The file opened again after a patch replaced it, with its new meta.
    bool reopen();

    std::unique_ptr<net::RecordFile> _file;
    std::unique_ptr<net::fbs::RecordMetaT> _meta;
    // The editor's own: other users of the shared parser set other options.
    std::shared_ptr<flatbuffers::JsonParser> _parser;
    QString _error;
};

} // namespace lumivex
