/*
 * Stands between QML and a replay player that may be absent or destroyed at any time. Reads and
 * controls test the guarded pointer first, then pass straight to the player, so no playback state
 * is copied here. Changes travel the other way, through signal connections that setPlayer cuts and
 * makes again.
 */
#include "engines/recording/PlayerApi.h"

namespace tesmir {

PlayerApi::PlayerApi(QObject* parent)
    : QObject(parent)
{
}

void PlayerApi::setPlayer(tvex::IPlayer* player)
{
    // Drops every connection from the old player to this object. Without it, setting the same
    // player twice would emit each signal twice, and a replaced player would still be heard.
    if (_player)
        disconnect(_player, nullptr, this, nullptr);
    _player = player;
    if (_player)
        forwardSignals();
}

void PlayerApi::forwardSignals()
{
    using P = tvex::IPlayer;
    // The player's signal carries the new state as a bool; Qt drops the extra argument, and QML
    // reads the property again.
    connect(_player, &P::isOpenChanged, this, &PlayerApi::isOpenChanged);
    connect(_player, &P::isPlayingChanged, this, &PlayerApi::isPlayingChanged);
    connect(_player, &P::sourceChanged, this, &PlayerApi::sourceChanged);
    connect(_player, &P::sourceSizeChanged, this, &PlayerApi::sourceSizeChanged);
    connect(_player, &P::positionChanged, this, &PlayerApi::positionChanged);
    connect(_player, &P::durationChanged, this, &PlayerApi::durationChanged);
    connect(_player, &P::periodChanged, this, &PlayerApi::periodChanged);
    connect(_player, &P::error, this, &PlayerApi::error);
}

bool PlayerApi::isOpen() const { return _player && _player->isOpen(); }
bool PlayerApi::isPlaying() const { return _player && _player->isPlaying(); }
QString PlayerApi::source() const { return _player ? _player->source() : QString(); }
qulonglong PlayerApi::sourceSize() const { return _player ? _player->sourceSize() : 0; }
int PlayerApi::position() const { return _player ? _player->position() : 0; }
int PlayerApi::duration() const { return _player ? _player->duration() : 0; }
int PlayerApi::period() const { return _player ? _player->period() : 0; }

void PlayerApi::setSource(const QString& source)
{
    // With no player the source is dropped, not kept for one attached later.
    if (_player)
        _player->setSource(source);
}

bool PlayerApi::open() { return _player && _player->open(); }
bool PlayerApi::open(const QString& source) { return _player && _player->open(source); }
bool PlayerApi::play() { return _player && _player->play(); }
bool PlayerApi::pause() { return _player && _player->pause(); }
bool PlayerApi::seek(int ms) { return _player && _player->seek(ms); }
bool PlayerApi::stop() { return _player && _player->stop(); }
bool PlayerApi::readNextFrame() { return _player && _player->readNextFrame(); }
bool PlayerApi::seekNextFrame() { return _player && _player->seekNextFrame(); }
bool PlayerApi::seekPreviousFrame() { return _player && _player->seekPreviousFrame(); }
bool PlayerApi::seekBegin() { return _player && _player->seekBegin(); }
bool PlayerApi::seekEnd() { return _player && _player->seekEnd(); }

} // namespace tesmir
