/*
 * Checks the export of PNG images from a recording. writeRecord produces a 10 s source from three
 * described cameras, an ImageRecorder exports it in the background, and the tests then look at the
 * folders, names and pixels on disk. extractSnapshots only starts the work, so waitForExport has
 * to come before files are examined. Folder names depend on the time of the first entry, which
 * dateName formats the same way as the recorder.
 */
#include "lumivex/media/ImageRecorder.h"

#include "lumivex/Device.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/net/record/Recorder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>

namespace lumivex {
namespace {

using net::fbs::Format;
using net::fbs::Type;

constexpr std::uint64_t START = 1700000000000;
constexpr std::uint32_t DEVICE = 9;

struct CameraDescription {
    std::uint8_t uid;
    Type type;
    Format format;
    std::uint8_t depth;
    double x;
};

// Left and right visible cameras and a centred 16-bit thermal one, 4 x 2 pixels each.
const CameraDescription CAMERAS[] = {
    {1, Type::Visible, Format::Bayer, 8, -0.06},
    {2, Type::Visible, Format::Mono, 8, 0.06},
    {3, Type::Thermal, Format::Mono, 16, 0.0},
};

net::fbs::DeviceT deviceDescription()
{
    net::fbs::DeviceT device;
    device.uid = DEVICE;
    device.name = "rig";
    for (const auto& c : CAMERAS) {
        auto camera = std::make_shared<net::fbs::CameraT>();
        camera->uid = c.uid;
        camera->type = c.type;
        camera->format = c.format;
        camera->pixel_depth = c.depth;
        camera->resolution = std::make_shared<net::fbs::Resolution>(4, 2);
        camera->intrinsic_position = std::make_shared<net::fbs::Vector3>(c.x, 0, 0);
        device.cameras.push_back(camera);
    }
    return device;
}

// Thermal samples from 0x1000 to 0x8000; 8-bit ones 10 to 80.
net::SharedFrame frameOf(const CameraDescription& c, std::uint64_t at)
{
    // A 4 x 2 image has 8 samples, which take 16 bytes for the 16-bit camera and 8 for the others.
    const std::uint32_t bytes = 8u * (c.depth > 8 ? 2 : 1);
    auto frame = std::make_shared<net::RecycledFrame>(bytes);
    for (std::uint32_t i = 0; i < 8; ++i) {
        if (c.depth > 8)
            frame->buffer2()[i] = std::uint16_t(0x1000 * (i + 1));
        else
            frame->buffer()[i] = std::uint8_t(10 * (i + 1));
    }
    frame->hasConfiguration = true;
    frame->width = 4;
    frame->height = 2;
    frame->type = static_cast<std::uint8_t>(c.type);
    frame->format = static_cast<std::uint8_t>(c.format);
    frame->pixelDepth = c.depth;
    frame->cameraUid = c.uid;
    frame->deviceUid = DEVICE;
    frame->timestamp = at;
    frame->hostTimestamp = at;
    return frame;
}

// 10 s of entries every 100 ms, each with a frame of every camera.
QString writeRecord(const QTemporaryDir& folder)
{
    const std::string path = folder.filePath("capture.lvr").toStdString();
    net::Recorder recorder;
    EXPECT_TRUE(recorder.open(path, false));
    EXPECT_TRUE(recorder.write(deviceDescription()));
    // The end is included, so this writes 101 entries.
    for (std::uint64_t at = START; at <= START + 10000; at += 100) {
        net::DeviceFrame deviceFrame;
        deviceFrame.setId(DEVICE);
        for (const auto& c : CAMERAS)
            deviceFrame.append(frameOf(c, at));
        EXPECT_TRUE(recorder.write(deviceFrame));
    }
    // The recording is closed before its path is returned, so an export opens a finished file.
    EXPECT_TRUE(recorder.close());
    return QString::fromStdString(path);
}

// Uses local time and the recorder's own format, so the expected name follows the machine's time
// zone and any change of the format.
QString dateName(const ImageRecorder& recorder)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(START)).toString(recorder.fileNameFormat());
}

QStringList pngs(const QString& folder)
{
    // Sorting by name puts the earliest image first, because within a folder the names differ in a
    // timestamp of constant length.
    return QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Name);
}

TEST(ImageRecorder, exportsEveryPeriodIntoFoldersPerKindAndSide)
{
    QTemporaryDir folder;
    const QString source = writeRecord(folder);
    const QString destination = folder.filePath("export");
    ImageRecorder recorder;
    // A period of 500 ms over 10000 ms gives 10000 / 500 + 1 = 21 images per camera, counting both
    // ends.
    ASSERT_TRUE(recorder.extractSnapshots(destination, source, 500));
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_FALSE(recorder.extractSnapshots(destination, source, 500)) << "one export at a time";
    ASSERT_TRUE(recorder.waitForExport());
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(recorder.framePeriod(), 500);
    EXPECT_EQ(recorder.framesCount(), 21);

    const QString base = destination + "/" + dateName(recorder);
    // The kind of camera gives V or T, and its x position gives the side: -0.06 is L, 0.06 is R
    // and 0 is C.
    const QStringList left = pngs(base + "_V_L/src");
    EXPECT_EQ(left.size(), 21);
    EXPECT_EQ(pngs(base + "_V_R/src").size(), 21);
    EXPECT_EQ(pngs(base + "_T_C/src").size(), 21);
    ASSERT_FALSE(left.isEmpty());
    EXPECT_EQ(left.first(), dateName(recorder) + "_1-" + QString::number(START) + ".png");
    EXPECT_EQ(QImage(base + "_V_L/src/" + left.first()).format(), QImage::Format_RGB32) << "debayered to colour";
    EXPECT_EQ(QImage(base + "_V_R/src/" + pngs(base + "_V_R/src").first()).format(), QImage::Format_Grayscale8);
}

TEST(ImageRecorder, thermalSwitchesChooseTheSampleDepth)
{
    struct Case {
        bool dynamicAgc;
        bool force8Bit;
        QImage::Format format;
        int first;
        int last;
    };
    // Without switches the 16-bit samples are kept. Forcing 8 bits keeps the high byte, so 0x1000
    // becomes 0x10 and 0x8000 becomes 0x80. Dynamic gain control stretches the range found in the
    // image, so its lowest sample becomes 0 and its highest 255.
    const Case cases[] = {
        {false, false, QImage::Format_Grayscale16, 0x1000, 0x8000},
        {false, true, QImage::Format_Grayscale8, 0x10, 0x80},
        {true, false, QImage::Format_Grayscale8, 0, 255},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QString source = writeRecord(folder);
        ImageRecorder recorder;
        // A start and end of 0 select the whole recording, and the list limits the export to
        // camera 3, the thermal one.
        ASSERT_TRUE(recorder.extractSnapshots(folder.filePath("out"), source, 20000, 0, 0, {3}, c.dynamicAgc, c.force8Bit));
        recorder.waitForExport();
        const QString sources = folder.filePath("out") + "/" + dateName(recorder) + "_T_C/src";
        const QStringList files = pngs(sources);
        // The period reaches past the end: the first entry, then the last.
        ASSERT_EQ(files.size(), 2) << c.dynamicAgc << c.force8Bit;
        EXPECT_EQ(recorder.framesCount(), 2);
        EXPECT_TRUE(pngs(folder.filePath("out") + "/" + dateName(recorder) + "_V_L/src").isEmpty()) << "filtered";
        // The count asserted above guarantees that first() has an element to return.
        const QImage image(sources + "/" + files.first());
        ASSERT_EQ(image.format(), c.format);
        // Reads a sample in the width the format calls for. Going through constScanLine respects
        // the padding QImage may put at the end of a row.
        const auto sample = [&](int x, int y) {
            return c.format == QImage::Format_Grayscale16 ? int(reinterpret_cast<const quint16*>(image.constScanLine(y))[x])
                                                          : int(image.constScanLine(y)[x]);
        };
        EXPECT_EQ(sample(0, 0), c.first);
        // Column 3 of row 1 is the eighth and last sample, the brightest one written.
        EXPECT_EQ(sample(3, 1), c.last);
    }
}

TEST(ImageRecorder, refusedRangesAndSources)
{
    QTemporaryDir folder;
    const QString source = writeRecord(folder);
    ImageRecorder recorder;
    // An end that lies before the start is refused, whether it is 0 or 3000. An end of 0 stands
    // for the whole recording only when the start is 0 too.
    EXPECT_FALSE(recorder.extractSnapshots(folder.filePath("out"), source, 0, 5000, 0));
    EXPECT_FALSE(recorder.extractSnapshots(folder.filePath("out"), source, 0, 5000, 3000));
    EXPECT_FALSE(recorder.extractSnapshots(folder.filePath("out"), folder.filePath("missing.lvr")));
    // A refused call must leave the recorder idle, or the next export would be turned down as a
    // second one.
    EXPECT_FALSE(recorder.isRecording());
    recorder.setFileNameFormat("yyyy/MM");
    EXPECT_FALSE(recorder.extractSnapshots(folder.filePath("out"), source)) << "a name must stay one folder";
    EXPECT_FALSE(recorder.isRecording());
    // A device that has received nothing has no image to save, and a null device is refused in the
    // same way.
    Device device;
    EXPECT_FALSE(recorder.takeSnapshot(folder.path(), &device)) << "a device without a frame";
    EXPECT_FALSE(recorder.takeSnapshot(folder.path(), nullptr));
}

TEST(ImageRecorder, cancelLetsTheRunningBatchFinishThenStops)
{
    QTemporaryDir folder;
    const QString source = writeRecord(folder);
    ImageRecorder recorder;
    ASSERT_TRUE(recorder.extractSnapshots(folder.filePath("out"), source));
    // Cancelling does not interrupt the batch being written, so the wait is still needed before
    // the files are counted.
    EXPECT_TRUE(recorder.cancel());
    recorder.waitForExport();
    EXPECT_FALSE(recorder.isRecording());
    const QString base = folder.filePath("out") + "/" + dateName(recorder);
    // The cancel may arrive before or during the first batch, so each camera has either no image
    // or one. An exact count would depend on timing.
    EXPECT_LE(pngs(base + "_V_L/src").size(), 1);
    EXPECT_LE(pngs(base + "_T_C/src").size(), 1);
}

} // namespace
} // namespace lumivex
