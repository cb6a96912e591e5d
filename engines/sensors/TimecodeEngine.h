#pragma once

#include "engines/sensors/ITimecodeAudioInputFactory.h"

#include "engines/BaseEngine.h"
#include "engines/EngineSlots.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

struct LTCDecoder;

namespace tesmir {

class Timecode;

// Reads SMPTE linear timecode from an audio input (48 kHz, 8-bit unsigned mono), decodes it with
// libltc and publishes the last frame of each audio batch into the show's timecode, with a
// watchdog for a lost signal and a stuck decoder. Main thread only.
class TimecodeEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(tesmir::Timecode* timecode READ timecode WRITE setTimecode RESET resetTimecode NOTIFY timecodeChanged)
    Q_PROPERTY(int hours READ hours NOTIFY hoursChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY minutesChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(int frames READ frames NOTIFY framesChanged)
    Q_PROPERTY(bool reversed READ reversed NOTIFY reversedChanged)
    Q_PROPERTY(QString timecodeInputDevice READ timecodeInputDevice WRITE setTimecodeInputDevice RESET
            resetTimecodeInputDevice NOTIFY timecodeInputDeviceChanged)
    Q_PROPERTY(QStringList availableTimecodeInputDevices READ availableTimecodeInputDevices NOTIFY
            availableTimecodeInputDevicesChanged)

public:
    static constexpr int SAMPLES_PER_FRAME = 1920;
    static constexpr int DECODER_QUEUE = 32;
    static constexpr qint64 MAX_READ = 4096;
    static constexpr std::uint64_t SIGNAL_LOST_MS = 500;
    static constexpr std::uint64_t DECODER_RESET_MS = 10000;

    // Without a factory, the machine's audio inputs through Qt Multimedia.
    explicit TimecodeEngine(QObject* parent = nullptr, std::shared_ptr<ITimecodeAudioInputFactory> inputs = {});
    // Makes this engine the root engine's timecode place, on those audio inputs (the machine's
    // without).
    static void fillSlot(EngineSlots& places, std::shared_ptr<ITimecodeAudioInputFactory> inputs = {});
    ~TimecodeEngine() override;

    bool enabled() const { return _enabled; }
    Timecode* timecode() const { return _timecode; }
    int hours() const { return _hours; }
    int minutes() const { return _minutes; }
    int seconds() const { return _seconds; }
    int frames() const { return _frames; }
    bool reversed() const { return _reversed; }
    const QString& timecodeInputDevice() const { return _timecodeInputDevice; }
    const QStringList& availableTimecodeInputDevices() const { return _availableTimecodeInputDevices; }
    bool listening() const { return _input != nullptr; }
    // How many decoders were made so far.
    int decodersCreated() const { return _decodersCreated; }

    static QAudioFormat audioFormat();

    // One batch of samples as read from the audio input.
    void handleTc(const std::uint8_t* samples, std::size_t count);

    void startTimecode();
    void stopTimecode();

public slots:
    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong dt) override;

    virtual bool setEnabled(const bool& value);
    virtual bool setTimecode(Timecode* value);
    virtual bool setHours(const int& value);
    virtual bool setMinutes(const int& value);
    virtual bool setSeconds(const int& value);
    virtual bool setFrames(const int& value);
    virtual bool setReversed(const bool& value);
    virtual bool setTimecodeInputDevice(const QString& value);
    virtual bool setAvailableTimecodeInputDevices(const QStringList& value);
    void resetEnabled() { setEnabled(true); }
    void resetTimecode() { setTimecode(nullptr); }
    void resetTimecodeInputDevice() { setTimecodeInputDevice({}); }

signals:
    void enabledChanged(bool enabled);
    void timecodeChanged();
    void hoursChanged(int hours);
    void minutesChanged(int minutes);
    void secondsChanged(int seconds);
    void framesChanged(int frames);
    void reversedChanged(bool reversed);
    void timecodeInputDeviceChanged(QString timecodeInputDevice);
    void availableTimecodeInputDevicesChanged(QStringList availableTimecodeInputDevices);
    void timecodeAvailable();

private:
    void connectToTimecode();
    void disconnectFromTimecode();
    void renewDecoder();
    // Why the audio input does not run, on the show's timecode; empty while nothing fails.
    void reportInputError(const QString& error);
    void readAudio();
    void publish();

    bool _enabled = true;
    QPointer<Timecode> _timecode;
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
    int _frames = 0;
    bool _reversed = false;
    QString _timecodeInputDevice;
    QStringList _availableTimecodeInputDevices;
    QString _inputError;

    std::shared_ptr<ITimecodeAudioInputFactory> _inputs;
    std::unique_ptr<TimecodeAudioInput> _input;
    LTCDecoder* _decoder = nullptr;
    int _decodersCreated = 0;
    std::int64_t _samplePosition = 0;
    std::optional<std::uint64_t> _lastFrameTime;
    std::optional<std::uint64_t> _decoderTime;
};

} // namespace tesmir
