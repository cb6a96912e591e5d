// Device descriptions patched into an older record by the record editor: a Device buffer (first
// byte even) or its JSON text (first byte odd). A patch either fails, leaving the record's bytes
// as they were, or leaves a record that opens again.
#include "fuzz/support/Fuzz.h"

#include "lumivex/Logger.h"
#include "lumivex/media/RecordEditor.h"
#include "lumivex/net/record/Recorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>

namespace tesmir::fuzz {
namespace {

// Created on first use and shared by the whole run; Qt deletes the directory with its files when
// the static object is destroyed at exit.
QTemporaryDir& folder()
{
    static QTemporaryDir directory;
    return directory;
}

// The pristine record is written once and only copied from afterwards. The work copy is made anew
// for each input, so no patch carries over into the next one.
std::string pristinePath() { return folder().filePath("pristine.lvr").toStdString(); }
std::string workPath() { return folder().filePath("work.lvr").toStdString(); }

Bytes fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Both the pristine record and the binary seed are built from this device, so that seed patches a
// uid the record really holds.
lumivex::net::fbs::DeviceT sampleDevice()
{
    lumivex::net::fbs::DeviceT device;
    device.uid = 7;
    device.name = "rig";
    device.serial = "serial";
    auto camera = std::make_shared<lumivex::net::fbs::CameraT>();
    camera->uid = 1;
    camera->resolution = std::make_shared<lumivex::net::fbs::Resolution>(4, 2);
    device.cameras.push_back(camera);
    return device;
}

} // namespace

// Has to run before the first input, because every input that is not empty starts by copying the
// record written here.
void setUp()
{
    routeLoggers<lumivex::Logger>();
    lumivex::net::Recorder recorder;
    recorder.open(pristinePath(), false);
    recorder.writeDeprecated(sampleDevice());
    recorder.close();
}

std::vector<Bytes> seeds()
{
    flatbuffers::FlatBufferBuilder builder;
    const auto device = sampleDevice();
    builder.Finish(lumivex::net::fbs::Device::Pack(builder, &device));
    Bytes buffer {0};
    buffer.insert(buffer.end(), builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    // Names the same device and camera uids as the record, with a pixel depth added.
    const std::string json = R"({"uid": 7, "name": "rig", "cameras": [{"uid": 1, "pixel_depth": 16}]})";
    Bytes text {1};
    text.insert(text.end(), json.begin(), json.end());
    return {buffer, text};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    // QFile::copy refuses to overwrite an existing file, so the copy left by the previous input
    // must go first.
    QFile::remove(QString::fromStdString(workPath()));
    require(QFile::copy(QString::fromStdString(pristinePath()), QString::fromStdString(workPath())), "a work copy");
    const Bytes before = fileBytes(workPath());
    bool patched = false;
    {
        // The inner scope destroys the editor before the file is compared or opened again, so
        // neither check runs while it still holds the file.
        lumivex::RecordEditor editor;
        require(editor.open(QString::fromStdString(workPath())), "the work copy opens");
        patched = data[0] % 2 == 0
            ? editor.patchDevice(data + 1, size - 1)
            : editor.patchDevice(QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1)));
    }
    if (!patched) {
        require(fileBytes(workPath()) == before, "a failed patch leaves the bytes");
    } else {
        lumivex::RecordEditor again;
        require(again.open(QString::fromStdString(workPath())), "a patched record opens");
        // The text is dropped; the call makes the patched description go through the JSON writer
        // too.
        again.extractDeviceJson();
    }
    runPostedEvents();
    return 0;
}
