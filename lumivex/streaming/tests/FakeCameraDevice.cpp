// A capture device on loopback for trying the camera pages by hand: serves pinhole cameras of
// moving grey gradients through the streaming link, reporting them connected with their measured
// rate and bandwidth, and announces itself to the discovery group.
//   lumivex_fake_device [--port 9100] [--cameras 2] [--fps 30] [--width 640] [--height 480] [--thermal]
#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/CameraType.h"
#include "lumivex/Device.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/streaming/DeviceServer.h"
#include "lumivex/tests/SyntheticCamera.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

namespace {

// After a successful parse these defaults are all replaced: an option left out takes the default
// string given to the parser, so the two sets must be kept equal.
struct Options {
    quint16 port = 9100;
    int cameras = 2;
    int fps = 30;
    int width = 640;
    int height = 480;
    bool thermal = false;
};

// Stops at the first value out of range, so one bad option is reported at a time. For `--help` or
// an unknown option, `process` ends the program itself.
bool readOptions(const QCoreApplication& app, Options& options)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption port("port", "TCP port on 127.0.0.1.", "port", "9100");
    const QCommandLineOption cameras("cameras", "Cameras served (1 to 8).", "count", "2");
    const QCommandLineOption fps("fps", "Frames a second (1 to 120).", "rate", "30");
    const QCommandLineOption width("width", "Frame width (16 to 4096).", "pixels", "640");
    const QCommandLineOption height("height", "Frame height (16 to 4096).", "pixels", "480");
    const QCommandLineOption thermal("thermal", "Thermal cameras rather than visible ones.");
    parser.addOptions({port, cameras, fps, width, height, thermal});
    parser.process(app);
    options.thermal = parser.isSet(thermal);
    // Text that is no number fails like a value out of range, and `out` is written only on
    // success.
    const auto number = [&parser](const QCommandLineOption& option, int low, int high, int& out) {
        bool ok = false;
        const int value = parser.value(option).toInt(&ok);
        if (!ok || value < low || value > high) {
            std::fprintf(stderr, "--%s must be between %d and %d\n", qPrintable(option.names().front()), low, high);
            return false;
        }
        out = value;
        return true;
    };
    // The port is read into an int, as the lambda expects; its upper bound of 65535 makes the
    // later cast to 16 bits lossless.
    int portNumber = 0;
    const bool valid = number(port, 1, 65535, portNumber) && number(cameras, 1, 8, options.cameras)
        && number(fps, 1, 120, options.fps) && number(width, 16, 4096, options.width)
        && number(height, 16, 4096, options.height);
    options.port = quint16(portNumber);
    return valid;
}

// Each pixel is a byte that wraps at 256. At 640x480 with camera 1 and phase 1, the first pixel is
// 0 + 1 + 40 = 41 and the last is 279 + 41 = 320, stored as 64. A step of the phase moves the
// pattern by four pixels along a row, and the uid shifts the grey level so that neighbouring
// cameras differ.
lumivex::net::SharedFrame gradient(const Options& options, std::uint32_t cameraUid, int phase)
{
    // One byte a pixel, which the depth of 8 and the mono format set below must match.
    auto frame = std::make_shared<lumivex::net::RecycledFrame>(std::uint32_t(options.width * options.height));
    std::uint8_t* pixel = frame->buffer();
    for (int y = 0; y < options.height; ++y) {
        for (int x = 0; x < options.width; ++x)
            *pixel++ = std::uint8_t((x + y) / 4 + phase + int(cameraUid) * 40);
    }
    frame->cameraUid = cameraUid;
    frame->hasConfiguration = true;
    frame->width = std::uint32_t(options.width);
    frame->height = std::uint32_t(options.height);
    frame->pixelDepth = 8;
    frame->type = std::uint8_t(options.thermal ? lumivex::net::fbs::Type::Thermal : lumivex::net::fbs::Type::Visible);
    frame->format = std::uint8_t(lumivex::net::fbs::Format::Mono);
    return frame;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options options;
    if (!readOptions(app, options))
        return 2;
    // Declared before the server and the timers that use it, so it is destroyed after them.
    lumivex::Device device;
    device.setName(QStringLiteral("Fake device"));
    for (int uid = 1; uid <= options.cameras; ++uid) {
        lumivex::Camera* camera = device.cameras()->insert(std::uint32_t(uid));
        camera->setName(QStringLiteral("Lens %1").arg(uid));
        // The same option sets the type of every frame in `gradient`, so camera and frames agree.
        if (options.thermal)
            camera->setType(lumivex::CameraType::Thermal);
        // A lens of about 53 degrees across, so that its pose can be computed from points.
        lumivex::test::makeSizedPinhole(*camera, options.width, options.height, options.width, options.width,
            options.width / 2.0, options.height / 2.0);
        // Its link as a device's camera driver reports it.
        camera->setConnected(true);
        camera->setFpsAvailable(true);
        camera->setFps(float(options.fps));
    }
    lumivex::DeviceServer server;
    server.setDevice(&device);
    server.setNotifyAddress(QStringLiteral("127.0.0.1"));
    if (!server.start(QStringLiteral("127.0.0.1"), options.port)) {
        std::fprintf(stderr, "cannot serve on 127.0.0.1:%u\n", unsigned(options.port));
        return 1;
    }
    std::printf("serving %d cameras on 127.0.0.1:%u\n", options.cameras, unsigned(options.port));
    // Output to a pipe is buffered in blocks, so without the flush a script waiting for this line
    // would not see it while the event loop runs.
    std::fflush(stdout);
    int phase = 0;
    int sent = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([&] {
        // The phase advances once a tick, so all cameras show the same one. `sent` counts ticks,
        // which is frames per camera and not the total over all cameras.
        ++phase;
        ++sent;
        for (int uid = 1; uid <= options.cameras; ++uid)
            emit device.cameraFrameReceived(gradient(options, std::uint32_t(uid), phase));
    });
    // The interval is in whole milliseconds: 30 frames a second gives 33 ms, or about 30.3 a
    // second, and the limit of 120 gives 8 ms.
    timer.start(1000 / options.fps);
    // Every camera sends the same frames: one rate and one bandwidth for all, measured each second.
    QElapsedTimer measured;
    measured.start();
    QTimer rates;
    rates.callOnTimeout([&] {
        // Divides by the time that really passed, since the timer may fire late: 31 frames in
        // 1.024 s make about 30.3 a second.
        const double seconds = double(measured.restart()) / 1000.0;
        for (const auto& row : device.cameras()->rows()) {
            row.item->setMeasuredFps(float(sent / seconds));
            // Bytes of pixels a second, without headers: 30 frames of 640x480 in one second make
            // 9216000.
            row.item->setBandwidth(std::uint64_t(sent * options.width * options.height / seconds));
        }
        // Reset only after the loop, because every camera's figures come from the same count.
        sent = 0;
    });
    rates.start(1000);
    return app.exec();
}
