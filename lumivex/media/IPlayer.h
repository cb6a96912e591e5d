#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace lumivex {

// The playback state every player and worker shares: what is open, where playback stands and
// how it moves. Setters store, signal the new value and return true when it changed. Times are
// milliseconds from the start of the record.
class IPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(quint64 sourceSize READ sourceSize NOTIFY sourceSizeChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(int duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(int position READ position NOTIFY positionChanged)
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(bool loop READ loop WRITE setLoop NOTIFY loopChanged)
    Q_PROPERTY(bool backwardPlay READ backwardPlay WRITE setBackwardPlay NOTIFY backwardPlayChanged)
    Q_PROPERTY(bool tryFetchCompleteFrame READ tryFetchCompleteFrame WRITE setTryFetchCompleteFrame NOTIFY
            tryFetchCompleteFrameChanged)
    Q_PROPERTY(bool verifyFlatbuffers READ verifyFlatbuffers WRITE setVerifyFlatbuffers NOTIFY verifyFlatbuffersChanged)
    Q_PROPERTY(bool verifyCrc READ verifyCrc WRITE setVerifyCrc NOTIFY verifyCrcChanged)

public:
    explicit IPlayer(QObject* parent = nullptr);

    bool isOpen() const { return _isOpen; }
    bool isPlaying() const { return _isPlaying; }
    const QString& source() const { return _source; }
    std::uint64_t sourceSize() const { return _sourceSize; }
    double speed() const { return _speed; }
    int duration() const { return _duration; }
    int position() const { return _position; }
    int period() const { return _period; }
    bool loop() const { return _loop; }
    bool backwardPlay() const { return _backwardPlay; }
    bool tryFetchCompleteFrame() const { return _tryFetchCompleteFrame; }
    bool verifyFlatbuffers() const { return _verifyFlatbuffers; }
    bool verifyCrc() const { return _verifyCrc; }

public slots:
    virtual bool setOpen(const bool& value);
    virtual bool setPlaying(const bool& value);
    virtual bool setSource(const QString& value);
    virtual bool setSourceSize(const quint64& value);
    // Refuses 0, negative speeds and NaN: the budget of a tick would be meaningless.
    virtual bool setSpeed(const double& value);
    virtual bool setDuration(const int& value);
    virtual bool setPosition(const int& value);
    virtual bool setPeriod(const int& value);
    virtual bool setLoop(const bool& value);
    virtual bool setBackwardPlay(const bool& value);
    virtual bool setTryFetchCompleteFrame(const bool& value);
    virtual bool setVerifyFlatbuffers(const bool& value);
    virtual bool setVerifyCrc(const bool& value);

    virtual bool open(const QString& source);
    // Stops an open player first; reads nothing here, derived classes open around it.
    virtual bool open();
    virtual bool play();
    virtual bool pause();
    // True for ms >= 0; at the end of the play direction without loop, playing stops. Moves
    // nothing here.
    virtual bool seek(int ms);
    virtual bool stop();
    virtual bool readNextFrame() = 0;

    bool seekNextFrame();
    bool seekPreviousFrame();
    bool seekBegin();
    bool seekEnd();

public:
    void resetPlaying();

signals:
    void isOpenChanged(bool value);
    void isPlayingChanged(bool value);
    void sourceChanged(const QString& value);
    void sourceSizeChanged(quint64 value);
    void speedChanged(double value);
    void durationChanged(int value);
    void positionChanged(int value);
    void periodChanged(int value);
    void loopChanged(bool value);
    void backwardPlayChanged(bool value);
    void tryFetchCompleteFrameChanged(bool value);
    void verifyFlatbuffersChanged(bool value);
    void verifyCrcChanged(bool value);
    void error(int code, const QString& reason);

private:
    bool _isOpen = false;
    bool _isPlaying = false;
    QString _source;
    std::uint64_t _sourceSize = 0;
    double _speed = 1.0;
    int _duration = 0;
    int _position = 0;
    int _period = 0;
    bool _loop = false;
    bool _backwardPlay = false;
    bool _tryFetchCompleteFrame = false;
    bool _verifyFlatbuffers = true;
    bool _verifyCrc = true;
};

} // namespace lumivex
