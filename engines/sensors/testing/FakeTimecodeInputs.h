#pragma once

#include "engines/sensors/ITimecodeAudioInputFactory.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>
#include <QStringList>

#include <memory>

namespace tesmir::testing {

// Samples a test hands over as an audio device delivers them: each feed signals readyRead.
class FeedDevice : public QIODevice {
public:
    FeedDevice() { open(QIODevice::ReadOnly); }
    void feed(const QByteArray& bytes);
    qint64 bytesAvailable() const override { return _pending.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 max) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _pending;
};

// The machine's audio inputs as a test sees them: "Line In" (listed twice, as two cards of one
// name are), then "USB"; the capture opened last is `current`, null once it stops.
class FakeTimecodeInputs : public ITimecodeAudioInputFactory {
public:
    struct Input : TimecodeAudioInput {
        explicit Input(FakeTimecodeInputs* owner);
        ~Input() override;
        QIODevice* device() const override { return &const_cast<Input*>(this)->feed; }
        qint64 bytesReady() const override { return feed.bytesAvailable(); }
        FakeTimecodeInputs* inputs;
        FeedDevice feed;
    };

    QStringList deviceNames() const override { return {"Line In", "USB", "Line In"}; }
    std::unique_ptr<TimecodeAudioInput> open(const QString& name, const QAudioFormat& format) override;

    // The names asked for, in order.
    QStringList opened;
    QAudioFormat lastFormat;
    Input* current = nullptr;
};

} // namespace tesmir::testing
