/*
 * Loads a record file together with its meta, turns the device block the meta points at into JSON,
 * and puts a changed device back. Both patchDevice() forms end in the same path: the bytes are
 * verified, unpacked and given to write(), which has reopen() load the result. _file and _meta are
 * set only as a pair, so code that has checked isOpen() may use _meta. Extracting and patching
 * share one parser, so each sets the options it needs before using it.
 */
#include "lumivex/media/RecordEditor.h"

#include "fbsjson/TJsonParser.h"
#include "lumivex/Logger.h"
#include "lumivex/net/fbs/CameraRc.h"
#include "lumivex/net/fbs/DeviceRc.h"
#include "lumivex/net/fbs/HelpersRc.h"
#include "lumivex/net/record/RecordFile.h"
#include "lumivex/net/record/Recorder.h"
#include "replication/serialization/BufferCheck.h"

#include <QFile>

#include <cstring>
#include <filesystem>
#include <vector>

namespace lumivex {

namespace {

using DeviceParser = flatbuffers::TJsonParser<net::fbs::Device, net::fbs::HelpersRc, net::fbs::CameraRc,
    net::fbs::DeviceRc>;

constexpr flatbuffers::uoffset_t BUILDER_INITIAL_SIZE = 1024;

} // namespace

RecordEditor::RecordEditor(QObject* parent) : QObject(parent), _parser(std::make_shared<DeviceParser>()) {}

// Defined here because the header only forward-declares RecordFile and RecordMetaT, and unique_ptr
// needs complete types to delete them.
RecordEditor::~RecordEditor() = default;

bool RecordEditor::isOpen() const { return _file && _file->isOpen(); }

QString RecordEditor::fileName() const { return isOpen() ? QString::fromStdString(_file->fileName()) : QString(); }

// Returns true and emits only when the text changes, so clearing an error that is already empty
// stays silent.
bool RecordEditor::setError(const QString& error)
{
    if (error == _error)
        return false;
    _error = error;
    emit errorChanged(_error);
    return true;
}

bool RecordEditor::open(const QString& fileName)
{
    if (_file) {
        _file->close();
        _file.reset();
    }
    setError({});
    // The new file and its meta stay in locals until both have been read, so a failure below
    // leaves _file null and isOpen() false.
    auto file = std::make_unique<net::RecordFile>();
    const auto& log = Logger::MEDIA_RECORD_FILE;
    const std::string path = fileName.toStdString();
    if (!file->open(path, net::RecordFile::OpenMode::ReadWrite)) {
        log->error("[{}] Fail to open {}, error : {}", static_cast<void*>(this), path, file->error());
        setError(QString::fromStdString(file->error()));
        return false;
    }
    const std::uint64_t metaOffset = file->readMetaOffset();
    if (metaOffset == 0) {
        log->error("[{}] Fail to read metaOffset in file {}, error : {}", static_cast<void*>(this), path, file->error());
        setError(QString::fromStdString(file->error()));
        return false;
    }
    auto meta = std::make_unique<net::fbs::RecordMetaT>();
    if (!file->read(metaOffset, *meta)) {
        log->error("[{}] Fail to read meta in file {}, error : {}", static_cast<void*>(this), path, file->error());
        setError(QString::fromStdString(file->error()));
        return false;
    }
    _file = std::move(file);
    _meta = std::move(meta);
    emit fileNameChanged(fileName);
    emit isOpenChanged(true);
    return true;
}

bool RecordEditor::close()
{
    if (_file) {
        _file->close();
        _file.reset();
    }
    _meta.reset();
    setError({});
    emit fileNameChanged(QString());
    emit isOpenChanged(false);
    return true;
}

QString RecordEditor::extractDeviceJson()
{
    const auto& log = Logger::MEDIA_RECORD_FILE;
    if (!isOpen()) {
        log->error("[{}] File isn't open, fail to extractDeviceJson", static_cast<void*>(this));
        return {};
    }
    net::fbs::DeviceT device;
    if (!_file->read(_meta->device_offset_deprecated, device)) {
        log->error("[{}] Fail to read device (extractDeviceJson)", static_cast<void*>(this));
        return {};
    }
    // The text generator works on a serialized buffer, not on the unpacked object, so the device
    // is packed again first.
    flatbuffers::FlatBufferBuilder builder(BUILDER_INITIAL_SIZE);
    builder.Finish(net::fbs::Device::Pack(builder, &device));
    _parser->setIndentStep(2);
    _parser->setStrictJson(true);
    std::string text;
    if (!_parser->generateText(builder.GetBufferPointer(), text)) {
        log->error("[{}] Fail to generate json from flatbuffers with error : {}", static_cast<void*>(this),
            _parser->error());
        return {};
    }
    return QString::fromStdString(text);
}

bool RecordEditor::patchDevice(const QString& json)
{
    if (!isOpen())
        return false;
    // Input is read leniently, unlike the strict output of extractDeviceJson(): fields the schema
    // doesn't know are skipped instead of failing the parse.
    _parser->setStrictJson(false);
    _parser->setSkipUnexpectedFields(true);
    const std::string text = json.toStdString();
    if (!_parser->parse(text.c_str())) {
        setError(QStringLiteral("Fail to parse json ") + json + QStringLiteral(", because ")
            + QString::fromStdString(_parser->error()));
        Logger::MEDIA_RECORD_FILE->error("[{}] Fail to Parse : {}", static_cast<void*>(this), _error.toStdString());
        return false;
    }
    return patchDevice(_parser->buffer(), _parser->size());
}

bool RecordEditor::patchDevice(const std::uint8_t* data, std::size_t size)
{
    if (!isOpen())
        return false;
    const auto refuse = [this] {
        setError(QStringLiteral("Fail to verify the device table"));
        Logger::MEDIA_RECORD_FILE->error("[{}] {}", static_cast<void*>(this), _error.toStdString());
        return false;
    };
    if (!data || size < 8 || size >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return refuse();
    // The parser's buffer may start anywhere; the verifier and the tables want aligned scalars.
    std::vector<std::uint64_t> aligned(size / 8 + 1);
    // The size / 8 + 1 words always cover the data: 13 bytes get 2 words (16 bytes), and 16 bytes
    // get 3 (24).
    std::memcpy(aligned.data(), data, size);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(aligned.data());
    flatbuffers::Verifier verifier(bytes, size, netrep::serialization::verifierOptions(size));
    // No file identifier is asked for, hence nullptr. GetRoot() and UnPackTo() don't check bounds
    // themselves, so they may run only after this succeeds.
    if (!verifier.VerifyBuffer<net::fbs::Device>(nullptr))
        return refuse();
    net::fbs::DeviceT device;
    flatbuffers::GetRoot<net::fbs::Device>(bytes)->UnPackTo(&device);
    return write(device);
}

bool RecordEditor::write(const net::fbs::DeviceT& device)
{
    const std::string path = _file->fileName();
    const std::string copy = path + ".patch~";
    // Common exit for failures: drops the unfinished copy if there is one, then records and logs
    // the reason. The error_code overloads keep a failed cleanup from throwing and hiding that
    // reason.
    const auto fail = [&](const std::string& reason) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(copy, ignored))
            std::filesystem::remove(copy, ignored);
        setError(QString::fromStdString(reason));
        Logger::MEDIA_RECORD_FILE->error("[{}] Fail to patch device in {} : {}", static_cast<void*>(this), path, reason);
        return false;
    };
    std::error_code failure;
    // copy_file() without options refuses an existing target, so a copy left over from before is
    // removed first.
    if (std::filesystem::exists(copy, failure) && !std::filesystem::remove(copy, failure))
        return fail("Fail to remove " + copy + " : " + failure.message());
    if (!std::filesystem::copy_file(path, copy, failure))
        return fail("Fail to copy " + path + " : " + failure.message());

    net::Recorder recorder;
    if (!recorder.open(copy, true))
        return fail(recorder.error());
    if (!recorder.writeDeprecated(device))
        return fail(recorder.error());
    // Must follow writeDeprecated(), because the offset registered for the device's uid is the one
    // the recorder's meta holds after that write.
    recorder.insertDeviceOffset(device.uid, recorder.meta().device_offset_deprecated);
    if (!recorder.close())
        return fail(recorder.error());

    // All writing so far went to the copy. The record's own handle is released before the rename,
    // as some platforms won't replace an open file.
    _file->close();
    std::filesystem::rename(copy, path, failure);
    if (failure) {
        const std::string reason = "Fail to replace " + path + " : " + failure.message();
        // Reopening comes before fail() so that the editor gets the original back and the rename's
        // reason is the error that remains, even if reopen() sets its own.
        reopen();
        return fail(reason);
    }
    return reopen();
}

// Takes the path from the old _file, which is replaced only when both file and meta load;
// otherwise the closed one stays and isOpen() reports false.
bool RecordEditor::reopen()
{
    auto file = std::make_unique<net::RecordFile>();
    auto meta = std::make_unique<net::fbs::RecordMetaT>();
    const std::string path = _file->fileName();
    if (!file->open(path, net::RecordFile::OpenMode::ReadWrite) || !file->read(file->readMetaOffset(), *meta)) {
        setError(QString::fromStdString(file->error()));
        return false;
    }
    _file = std::move(file);
    _meta = std::move(meta);
    return true;
}

} // namespace lumivex
