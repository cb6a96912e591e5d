/*
 * Captures linear timecode audio, decodes it with libltc and writes the result into the show's
 * timecode. The device's readyRead leads to readAudio, then handleTc, which stores the decoded
 * fields in the engine and emits timecodeAvailable, on which publish copies them to the timecode.
 * startTimecode is the one way to open an input: it runs at start and again whenever the enabled
 * flag or the device name changes, and it first stops what was running. onUpdate watches the time
 * of the last frame to report a lost signal and to replace a decoder that yields nothing.
 */
#include "engines/sensors/TimecodeEngine.h"

#include "engines/sensors/QtTimecodeAudioInputFactory.h"

#include "model/Logger.h"
#include "model/show/Timecode.h"
#include "model/Timestamp.h"

#include <QIODevice>

#include <ltc.h>

#include <array>

namespace tesmir {

TimecodeEngine::TimecodeEngine(QObject* parent, std::shared_ptr<ITimecodeAudioInputFactory> inputs)
    : BaseEngine(parent)
    , _inputs(inputs ? std::move(inputs) : std::make_shared<QtTimecodeAudioInputFactory>())
{
    QStringList names = _inputs->deviceNames();
    // Opening goes by name and takes the first match, so a repeated name could not select another
    // device.
    names.removeDuplicates();
    _availableTimecodeInputDevices = names;
    // Both changes restart the capture from scratch. Before the engine runs, startTimecode returns
    // early, so the setters then only store their value.
    connect(this, &TimecodeEngine::enabledChanged, this, &TimecodeEngine::startTimecode);
    connect(this, &TimecodeEngine::timecodeInputDeviceChanged, this, &TimecodeEngine::startTimecode);
}

TimecodeEngine::~TimecodeEngine()
{
    // The capture stops before the decoder it feeds is freed.
    _input.reset();
    if (_decoder)
        ltc_decoder_free(_decoder);
}

QAudioFormat TimecodeEngine::audioFormat()
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    // One channel of one byte makes a byte count equal to a sample count, which readAudio and
    // handleTc rely on; unsigned 8-bit is also the sample type libltc takes, so nothing is
    // converted.
    format.setSampleSize(8);
    format.setSampleType(QAudioFormat::UnSignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec("audio/pcm");
    return format;
}

void TimecodeEngine::onStart() { startTimecode(); }

void TimecodeEngine::onStop()
{
    stopTimecode();
    // An engine stopped on purpose has no failure to show.
    reportInputError({});
}

void TimecodeEngine::renewDecoder()
{
    if (_decoder)
        ltc_decoder_free(_decoder);
    // 1920 samples at 48 kHz last 40 ms, one frame at 25 frames per second; libltc takes this as a
    // starting value and then follows the speed it hears. Frames still queued in the old decoder
    // are lost.
    _decoder = ltc_decoder_create(SAMPLES_PER_FRAME, DECODER_QUEUE);
    ++_decodersCreated;
    _decoderTime = Timestamp::now();
}

void TimecodeEngine::startTimecode()
{
    stopTimecode();
    if (!running() || !_enabled) {
        reportInputError({});
        return;
    }
    // A new decoder keeps audio of the previous device from running into that of the next.
    renewDecoder();
    _input = _inputs->open(_timecodeInputDevice, audioFormat());
    if (!_input || !_input->device()) {
        // An input without a device is dropped too, so that listening() tells the truth.
        _input.reset();
        const QString error = QString("Audio input %1 doesn't exist, fail to start timecode").arg(_timecodeInputDevice);
        Logger::TIMECODEENGINE->warn("{}", error.toStdString());
        reportInputError(error);
        return;
    }
    reportInputError({});
    connect(_input->device(), &QIODevice::readyRead, this, &TimecodeEngine::readAudio);
}

void TimecodeEngine::reportInputError(const QString& error)
{
    // Kept here as well, so that a timecode set after the failure still gets the text in
    // connectToTimecode.
    _inputError = error;
    if (_timecode)
        _timecode->setInputError(error);
}

void TimecodeEngine::stopTimecode()
{
    if (_input) {
        // Disconnected while the device still exists, because resetting the input ends it.
        if (QIODevice* device = _input->device())
            disconnect(device, nullptr, this, nullptr);
        _input.reset();
    }
    if (_timecode)
        _timecode->setConnected(false);
}

void TimecodeEngine::readAudio()
{
    if (!_input)
        return;
    std::array<std::uint8_t, MAX_READ> buffer;
    // At most 4096 samples, about 85 ms of audio, fit the buffer; what is left stays in the device
    // for a later readyRead.
    const qint64 ready = std::min(_input->bytesReady(), MAX_READ);
    if (ready <= 0)
        return;
    const qint64 read = _input->device()->read(reinterpret_cast<char*>(buffer.data()), ready);
    if (read > 0)
        handleTc(buffer.data(), static_cast<std::size_t>(read));
}

void TimecodeEngine::handleTc(const std::uint8_t* samples, std::size_t count)
{
    // Lets samples be handed in directly, without startTimecode having run.
    if (!_decoder)
        renewDecoder();
    // libltc reads the samples only, through a pointer it does not mark const.
    ltc_decoder_write(_decoder, const_cast<ltcsnd_sample_t*>(samples), count, _samplePosition);
    bool decoded = false;
    LTCFrameExt frame{};
    // One batch can complete several frames. Each overwrites the fields of the one before, and the
    // signal after the loop is emitted once, so only the last is published.
    while (ltc_decoder_read(_decoder, &frame)) {
        SMPTETimecode time{};
        ltc_frame_to_time(&time, &frame.ltc, LTC_USE_DATE);
        setHours(time.hours);
        setMinutes(time.mins);
        setSeconds(time.secs);
        setFrames(time.frame);
        setReversed(frame.reverse != 0);
        _lastFrameTime = Timestamp::now();
        decoded = true;
    }
    // Advanced after the write, which takes the position of the batch's first sample: batches of
    // 4096 go in at 0, 4096 and 8192. A renewed decoder carries on from the same count.
    _samplePosition += static_cast<std::int64_t>(count);
    if (decoded)
        emit timecodeAvailable();
}

void TimecodeEngine::onUpdate(qulonglong)
{
    const std::uint64_t now = Timestamp::now();
    if (_lastFrameTime && now - *_lastFrameTime > SIGNAL_LOST_MS && _timecode)
        _timecode->setConnected(false);
    // Both the last frame and the decoder must be over ten seconds old. With the decoder made at 0
    // and a frame at 3000, nothing happens at 10001, but at 13001 it is renewed; its own new time
    // then delays the next renewal by another ten seconds.
    const bool silent = !_lastFrameTime || now - *_lastFrameTime > DECODER_RESET_MS;
    if (_decoderTime && now - *_decoderTime > DECODER_RESET_MS && silent)
        renewDecoder();
}

bool TimecodeEngine::setEnabled(const bool& value)
{
    if (_enabled == value)
        return false;
    _enabled = value;
    emit enabledChanged(value);
    return true;
}

bool TimecodeEngine::setTimecode(Timecode* value)
{
    if (_timecode == value)
        return false;
    // Must come before the assignment, as it works on the old timecode.
    disconnectFromTimecode();
    _timecode = value;
    connectToTimecode();
    emit timecodeChanged();
    return true;
}

void TimecodeEngine::connectToTimecode()
{
    if (!_timecode)
        return;
    _timecode->setInputError(_inputError);
    connect(_timecode, &Timecode::enabledChanged, this, &TimecodeEngine::setEnabled);
    // The connection passes on changes only, so the present value is taken over once by hand; this
    // may start or stop the capture.
    setEnabled(_timecode->enabled());
    // With the timecode as context, the connection ends with it, so publish can use the pointer
    // unchecked, and disconnectFromTimecode can find and remove it.
    connect(this, &TimecodeEngine::timecodeAvailable, _timecode, [this] { publish(); });
}

void TimecodeEngine::disconnectFromTimecode()
{
    if (!_timecode)
        return;
    disconnect(_timecode, nullptr, this, nullptr);
    disconnect(this, nullptr, _timecode, nullptr);
    _timecode->setInputError({});
}

void TimecodeEngine::publish()
{
    _timecode->setHours(_hours);
    _timecode->setMinutes(_minutes);
    _timecode->setSeconds(_seconds);
    _timecode->setFrames(_frames);
    _timecode->setReversed(_reversed);
    // Comes after the fields and before timecodeReceived: TimecodeFilterEngine ignores a timecode
    // that is not connected, and a change of this flag makes it start afresh from the values just
    // set.
    _timecode->setConnected(true);
    emit _timecode->timecodeReceived();
}

// Stores and emits only on a real change. For the time fields these signals can come midway
// through a frame; timecodeAvailable marks a complete one.
#define TESMIR_TIMECODE_SETTER(Type, setter, member, signal)                                                          \
    bool TimecodeEngine::setter(const Type& value)                                                                    \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return false;                                                                                              \
        member = value;                                                                                                \
        emit signal(value);                                                                                            \
        return true;                                                                                                   \
    }

TESMIR_TIMECODE_SETTER(int, setHours, _hours, hoursChanged)
TESMIR_TIMECODE_SETTER(int, setMinutes, _minutes, minutesChanged)
TESMIR_TIMECODE_SETTER(int, setSeconds, _seconds, secondsChanged)
TESMIR_TIMECODE_SETTER(int, setFrames, _frames, framesChanged)
TESMIR_TIMECODE_SETTER(bool, setReversed, _reversed, reversedChanged)
TESMIR_TIMECODE_SETTER(QString, setTimecodeInputDevice, _timecodeInputDevice, timecodeInputDeviceChanged)
TESMIR_TIMECODE_SETTER(QStringList, setAvailableTimecodeInputDevices, _availableTimecodeInputDevices,
    availableTimecodeInputDevicesChanged)

#undef TESMIR_TIMECODE_SETTER

void TimecodeEngine::fillSlot(EngineSlots& places, std::shared_ptr<ITimecodeAudioInputFactory> inputs)
{
    places.fill(
        EngineSlotId::Timecode, [inputs](QObject* parent) { return new TimecodeEngine(parent, inputs); },
        [](BaseEngine& engine, Show* show) {
            static_cast<TimecodeEngine&>(engine).setTimecode(show ? show->timecodeObject() : nullptr);
        });
}

} // namespace tesmir
