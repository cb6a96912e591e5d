/*
 * Builds a small raw capture on disk: a JSON description and one binary frame file for each
 * camera. The text and bytes can also be had without a folder, which lets the parsing tests cut
 * and corrupt them in memory.
 */
#include "lumivex/media/tests/RawCaptureFiles.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace lumivex::test {

QByteArray descriptionJson(const std::vector<CaptureCamera>& cameras)
{
    std::string text = R"({"name": "rig", "uid": 3, "serial": "BC-1", "cameras": [)";
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const auto& c = cameras[i];
        // Strings go in without escaping, so a quote in a name or role would break the JSON.
        text += (i ? ", " : "") + std::string(R"({"uid": )") + std::to_string(c.uid) + R"(, "name": ")" + c.name
            + R"(")" + (c.resolution.empty() ? "" : R"(, "resolution": )" + c.resolution) + R"(, "pixel_depth": )" + std::to_string(c.pixelDepth)
            + R"(, "role": ")" + c.role + R"("})";
    }
    text += "]}";
    return QByteArray::fromStdString(text);
}

QByteArray frameFileBytes(const CaptureCamera& camera)
{
    QByteArray bytes;
    for (std::size_t k = 0; k < camera.timestamps.size(); ++k) {
        uchar stamp[8];
        // A chunk is 10 bytes: the time, low byte first, then two pixels. For uid 1 at 1033 as the
        // second chunk: 09 04 00 00 00 00 00 00 01 01.
        qToLittleEndian<quint64>(camera.timestamps[k], stamp);
        bytes.append(reinterpret_cast<const char*>(stamp), 8);
        bytes.append(static_cast<char>(camera.uid));
        // Only the low byte of k is kept, so chunks 256 apart look alike.
        bytes.append(static_cast<char>(k));
    }
    bytes.append(QByteArray(camera.trailingBytes, '\x7f'));
    return bytes;
}

QString writeCapture(const QString& folder, const std::vector<CaptureCamera>& cameras)
{
    const QDir dir(folder);
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const QString description = dir.filePath("capture.json");
    write(description, descriptionJson(cameras));
    for (const auto& camera : cameras)
        write(dir.filePath(QString::fromStdString(camera.name) + ".raw"), frameFileBytes(camera));
    return description;
}

std::vector<std::uint64_t> evenTimestamps(std::uint64_t first, int count, std::uint64_t step)
{
    std::vector<std::uint64_t> timestamps;
    for (int i = 0; i < count; ++i)
        timestamps.push_back(first + std::uint64_t(i) * step);
    return timestamps;
}

} // namespace lumivex::test
