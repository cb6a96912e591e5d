#pragma once

#include "commands/IStation.h"
#include "replication/command/Stack.h"

#include <QPointer>

#include <cstdint>

namespace tesmir {

// The undo stack of one user of the show. It applies an edit only while it has authority: no
// station is attached, or the station is the master. An edit refused for want of authority is
// deleted, logged with its undo text and announced by editRefused, so that the refusal is
// never silent; hasAuthority notifies, so that views can disable editing beforehand. A value the
// edited object holds as a secret (a module's password) never enters an edit's text, so neither
// the history nor a refusal shows it.
// Main thread only.
class ShowCommandStack : public netrep::command::Stack {
    Q_OBJECT
    Q_PROPERTY(int userUid READ userUid NOTIFY userUidChanged)
    Q_PROPERTY(bool hasAuthority READ hasAuthority NOTIFY hasAuthorityChanged)

public:
    // The stack's network stack for its whole life: it ties authority to the station's master
    // flag and takes the edits refused for want of it. Nothing is forwarded anywhere.
    class StationAdapter : public netrep::command::IStack {
    public:
        explicit StationAdapter(ShowCommandStack& stack);

        // Deletes the command; a non-null one is reported refused by the owning stack.
        void push(netrep::command::Command* command) override;
        // True without a station, else the station's master flag at the moment of the call.
        bool hasAuthority() const override;

        IStation* station() const { return _station; }
        void setStation(IStation* station) { _station = station; }
        std::uint32_t userUid() const { return _userUid; }
        void setUserUid(std::uint32_t userUid) { _userUid = userUid; }

    private:
        ShowCommandStack& _stack;
        QPointer<IStation> _station;
        std::uint32_t _userUid = 0;
    };

    explicit ShowCommandStack(QObject* parent = nullptr);

    // The one user uid: the stack stamps it on every command it applies. A change empties the
    // history; the same value changes nothing and returns false.
    bool setUserUid(std::uint32_t userUid) override;

    // Leaves a secret's value out of the command's text, before anything reads it.
    void push(netrep::command::Command* command) override;
    // The same without pushing: for those that write the text first (a log line).
    void keepSecretsOut(netrep::command::Command* command) const;

    // Keeps the history; a later change of the station's master flag is followed.
    void setStation(IStation* station);
    IStation* station() const { return _adapter.station(); }
    const StationAdapter& adapter() const { return _adapter; }

signals:
    void userUidChanged(int userUid);
    void hasAuthorityChanged(bool hasAuthority);
    // An edit was deleted unapplied because this station is not the master.
    void editRefused(const QString& text);

private:
    void refuse(const QString& text);
    void updateAuthority();

    StationAdapter _adapter;
    bool _hadAuthority = true;
    QMetaObject::Connection _masterConnection;
    QMetaObject::Connection _stationGone;
};

} // namespace tesmir
