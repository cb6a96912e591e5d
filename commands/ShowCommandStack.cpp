/*
 * Ties an undo stack's authority to a station and reports the edits refused for want of it. The
 * adapter is installed as the base's network stack; a command pushed to it ends in refuse, which
 * logs and signals its text. Changes of station or master flag meet in updateAuthority.
 */
#include "commands/ShowCommandStack.h"

#include "commands/ShowPropertyCommand.h"
#include "model/Logger.h"
#include "replication/command/Command.h"

#include <memory>

namespace tesmir {

ShowCommandStack::StationAdapter::StationAdapter(ShowCommandStack& stack)
    : _stack(stack)
{
}

void ShowCommandStack::StationAdapter::push(netrep::command::Command* command)
{
    // Owns the command from here, so it is deleted on return, after its text was read.
    const std::unique_ptr<netrep::command::Command> refused(command);
    if (refused)
        _stack.refuse(refused->text());
}

bool ShowCommandStack::StationAdapter::hasAuthority() const
{
    // The QPointer clears itself when the station is destroyed, which gives authority back.
    return !_station || _station->isMaster();
}

ShowCommandStack::ShowCommandStack(QObject* parent)
    : Stack(parent)
    , _adapter(*this)
{
    setNetworkStack(&_adapter);
}

bool ShowCommandStack::setUserUid(std::uint32_t userUid)
{
    if (userUid == this->userUid())
        return false;
    Stack::setUserUid(userUid);
    _adapter.setUserUid(userUid);
    emit userUidChanged(static_cast<int>(userUid));
    return true;
}

void ShowCommandStack::push(netrep::command::Command* command)
{
    // Has to come first, since a refusal reads the text.
    keepSecretsOut(command);
    Stack::push(command);
}

void ShowCommandStack::keepSecretsOut(netrep::command::Command* command) const
{
    if (auto* property = dynamic_cast<command::ShowPropertyCommand*>(command))
        property->keepSecretOut(root());
}

void ShowCommandStack::setStation(IStation* station)
{
    // Otherwise the former station would still trigger updates.
    disconnect(_masterConnection);
    disconnect(_stationGone);
    _adapter.setStation(station);
    if (station) {
        _masterConnection = connect(station, &IStation::isMasterChanged, this, &ShowCommandStack::updateAuthority);
        // Qt clears QPointers before it emits destroyed, so the update already sees no station.
        _stationGone = connect(station, &QObject::destroyed, this, &ShowCommandStack::updateAuthority);
    }
    updateAuthority();
}

void ShowCommandStack::refuse(const QString& text)
{
    Logger::TESMIR->warn("[{}] Refused the edit \"{}\": this station is not the master",
        static_cast<const void*>(this), text.toStdString());
    emit editRefused(text);
}

void ShowCommandStack::updateAuthority()
{
    const bool authority = hasAuthority();
    // Swapping one master station for another therefore signals nothing.
    if (authority == _hadAuthority)
        return;
    _hadAuthority = authority;
    emit hasAuthorityChanged(authority);
}

} // namespace tesmir
