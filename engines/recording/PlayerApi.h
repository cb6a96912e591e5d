#pragma once

#include "engines/recording/IPlayer.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace tesmir {

// What QML sees of the replay player: its state read through and its controls, or nothing while
// no live player is attached (the properties read false, 0 or empty; the controls do nothing and
// return false). The player is not owned; once destroyed it reads as detached. Main thread.
class PlayerApi : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qulonglong sourceSize READ sourceSize NOTIFY sourceSizeChanged)
    Q_PROPERTY(int position READ position NOTIFY positionChanged)
    Q_PROPERTY(int duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(int period READ period NOTIFY periodChanged)

public:
    explicit PlayerApi(QObject* parent = nullptr);

    tvex::IPlayer* player() const { return _player; }
    // Applied in full even for the player held: its signals are cut, then forwarded again.
    void setPlayer(tvex::IPlayer* player);

    bool isOpen() const;
    bool isPlaying() const;
    QString source() const;
    qulonglong sourceSize() const;
    int position() const;
    int duration() const;
    int period() const;
    void setSource(const QString& source);

public slots:
    bool open();
    bool open(const QString& source);
    bool play();
    bool pause();
    bool seek(int ms);
    bool stop();
    bool readNextFrame();
    bool seekNextFrame();
    bool seekPreviousFrame();
    bool seekBegin();
    bool seekEnd();

signals:
    void isOpenChanged();
    void isPlayingChanged();
    void sourceChanged();
    void sourceSizeChanged();
    void positionChanged();
    void durationChanged();
    void periodChanged();
    void error(int code, const QString& reason);

private:
    void forwardSignals();

    QPointer<tvex::IPlayer> _player;
};

} // namespace tesmir
