/*
 * Holds the playback state machine that concrete players extend. play() and seek() open a closed
 * player first, open() stops an open one, and stop() returns the state to closed and zeroed. These
 * steps call each other virtually, so an override of open(), stop() or seek() also takes effect
 * inside the others.
 */
#include "lumivex/media/IPlayer.h"

#include "common/Assign.h"

#include <cmath>

namespace lumivex {

using common::assignAndNotify;

IPlayer::IPlayer(QObject* parent)
    : QObject(parent)
{
}

bool IPlayer::setOpen(const bool& value) { return assignAndNotify(this, _isOpen, value, &IPlayer::isOpenChanged); }
bool IPlayer::setPlaying(const bool& value)
{
    return assignAndNotify(this, _isPlaying, value, &IPlayer::isPlayingChanged);
}
bool IPlayer::setSource(const QString& value) { return assignAndNotify(this, _source, value, &IPlayer::sourceChanged); }
bool IPlayer::setSourceSize(const quint64& value)
{
    // quint64 and std::uint64_t may be distinct types of equal width, as on 64-bit Linux, so the
    // value is converted to the field's type.
    return assignAndNotify(this, _sourceSize, std::uint64_t{value}, &IPlayer::sourceSizeChanged);
}
bool IPlayer::setSpeed(const double& value)
{
    // Comparisons with NaN are false, so value <= 0.0 would let NaN through.
    if (!(value > 0.0))
        return false;
    return assignAndNotify(this, _speed, value, &IPlayer::speedChanged);
}
bool IPlayer::setDuration(const int& value)
{
    return assignAndNotify(this, _duration, value, &IPlayer::durationChanged);
}
bool IPlayer::setPosition(const int& value)
{
    return assignAndNotify(this, _position, value, &IPlayer::positionChanged);
}
bool IPlayer::setPeriod(const int& value) { return assignAndNotify(this, _period, value, &IPlayer::periodChanged); }
bool IPlayer::setLoop(const bool& value) { return assignAndNotify(this, _loop, value, &IPlayer::loopChanged); }
bool IPlayer::setBackwardPlay(const bool& value)
{
    return assignAndNotify(this, _backwardPlay, value, &IPlayer::backwardPlayChanged);
}
bool IPlayer::setTryFetchCompleteFrame(const bool& value)
{
    return assignAndNotify(this, _tryFetchCompleteFrame, value, &IPlayer::tryFetchCompleteFrameChanged);
}
bool IPlayer::setVerifyFlatbuffers(const bool& value)
{
    return assignAndNotify(this, _verifyFlatbuffers, value, &IPlayer::verifyFlatbuffersChanged);
}
bool IPlayer::setVerifyCrc(const bool& value)
{
    return assignAndNotify(this, _verifyCrc, value, &IPlayer::verifyCrcChanged);
}

bool IPlayer::open(const QString& source)
{
    // The result is ignored because false only means the same source again, which is still
    // reopened.
    setSource(source);
    return open();
}

bool IPlayer::open()
{
    if (_isOpen && !stop())
        return false;
    setOpen(true);
    return true;
}

bool IPlayer::play()
{
    if (!_isOpen && !open())
        return false;
    if (_isPlaying)
        return false;
    setPlaying(true);
    return true;
}

bool IPlayer::pause()
{
    if (!_isPlaying)
        return false;
    setPlaying(false);
    return true;
}

bool IPlayer::seek(int ms)
{
    if (!_isOpen && !open())
        return false;
    // A seek to the end of the play direction leaves nothing to play, unless it loops.
    const bool atEnd = _backwardPlay ? ms <= 0 : ms >= _duration;
    // With a duration of 1000, seek(1000) ends forward play and seek(0) ends backward play.
    if (!_loop && atEnd)
        setPlaying(false);
    return ms >= 0;
}

bool IPlayer::stop()
{
    // Source, speed, period and the option flags survive, so a later play() can reopen the same
    // source.
    setOpen(false);
    setPlaying(false);
    setDuration(0);
    setPosition(0);
    setSourceSize(0);
    return true;
}

// The frame steps rely on the period; while it is 0 they seek to the current position.
bool IPlayer::seekNextFrame() { return seek(_position + _period); }
bool IPlayer::seekPreviousFrame() { return seek(_position - _period); }
bool IPlayer::seekBegin() { return seek(0); }
bool IPlayer::seekEnd() { return seek(_duration); }

void IPlayer::resetPlaying() { setPlaying(false); }

} // namespace lumivex
