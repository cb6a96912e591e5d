#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace lumivex::test {

// One camera of a generated raw capture: 2 × 1 pixels of 8 bits, chunk k holding the pixels
// {uid, k}, so a frame tells which chunk it came from.
struct CaptureCamera {
    std::string name;
    std::uint8_t uid = 1;
    std::string role = "Master";
    std::vector<std::uint64_t> timestamps;
    int trailingBytes = 0;
    // Written into the description as they stand; an empty resolution is left out.
    std::string resolution = R"({"width": 2, "height": 1})";
    int pixelDepth = 8;
};

QByteArray descriptionJson(const std::vector<CaptureCamera>& cameras);
QByteArray frameFileBytes(const CaptureCamera& camera);
// The description "capture.json" and the frame files "<name>.raw" in `folder`; the
// description's path.
QString writeCapture(const QString& folder, const std::vector<CaptureCamera>& cameras);
// Timestamps from `first`, `count` of them, `step` apart.
std::vector<std::uint64_t> evenTimestamps(std::uint64_t first, int count, std::uint64_t step);

} // namespace lumivex::test
