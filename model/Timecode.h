#pragma once

#include "tesmir/fbs/Timecode_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace tesmir {

// The show's timecode: the user's settings (stored) and the last timecode the input received
// (local, never stored).
class Timecode : public netrep::obj::TableObject<fbs::Timecode, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(double fps READ fps WRITE setFps RESET resetFps NOTIFY fpsChanged)
    Q_PROPERTY(bool recorderEnabled READ recorderEnabled WRITE setRecorderEnabled RESET resetRecorderEnabled NOTIFY
            recorderEnabledChanged)
    Q_PROPERTY(bool playbackEnabled READ playbackEnabled WRITE setPlaybackEnabled RESET resetPlaybackEnabled NOTIFY
            playbackEnabledChanged)
    Q_PROPERTY(int hours READ hours NOTIFY hoursChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY minutesChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(int frames READ frames NOTIFY framesChanged)
    Q_PROPERTY(bool reversed READ reversed NOTIFY reversedChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)

public:
    static constexpr std::uint8_t SETTINGS_GROUP = 0;
    static constexpr const char* IDENTIFIER = "TTMC";

    explicit Timecode(QObject* parent = nullptr);

    bool enabled() const { return _enabled; }
    double fps() const { return _fps; }
    bool recorderEnabled() const { return _recorderEnabled; }
    bool playbackEnabled() const { return _playbackEnabled; }
    int hours() const { return _hours; }
    int minutes() const { return _minutes; }
    int seconds() const { return _seconds; }
    int frames() const { return _frames; }
    bool reversed() const { return _reversed; }
    bool connected() const { return _connected; }

    virtual bool setEnabled(const bool& value);
    virtual bool setFps(const double& value);
    virtual bool setRecorderEnabled(const bool& value);
    virtual bool setPlaybackEnabled(const bool& value);
    virtual bool setHours(const int& value);
    virtual bool setMinutes(const int& value);
    virtual bool setSeconds(const int& value);
    virtual bool setFrames(const int& value);
    virtual bool setReversed(const bool& value);
    virtual bool setConnected(const bool& value);

    void resetEnabled() { setEnabled(true); }
    void resetFps() { setFps(30.0); }
    void resetRecorderEnabled() { setRecorderEnabled(false); }
    void resetPlaybackEnabled() { setPlaybackEnabled(true); }

    // The received timecode in milliseconds. A frame counts its period truncated to whole
    // milliseconds (33 ms at 30 fps), as recordings made with it compare; an fps that is not
    // positive, or so small that its period has no 64-bit count, adds no frame part; a negative
    // digit counts as 0.
    Q_INVOKABLE quint64 toMs() const;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void enabledChanged(bool enabled);
    void fpsChanged(double fps);
    void recorderEnabledChanged(bool recorderEnabled);
    void playbackEnabledChanged(bool playbackEnabled);
    void hoursChanged(int hours);
    void minutesChanged(int minutes);
    void secondsChanged(int seconds);
    void framesChanged(int frames);
    void reversedChanged(bool reversed);
    void connectedChanged(bool connected);
    void timecodeReceived();

protected:
    bool flatbuffersReadTable(const fbs::Timecode& table, const netrep::Flags& flags) override;

private:
    bool _enabled = true;
    double _fps = 30.0;
    bool _recorderEnabled = false;
    bool _playbackEnabled = true;
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
    int _frames = 0;
    bool _reversed = false;
    bool _connected = false;
};

} // namespace tesmir
