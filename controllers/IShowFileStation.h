#pragma once

#include "commands/IStation.h"

#include <QString>

namespace tesmir {

// What the show controller needs of the local station: its master flag for the command stacks,
// and the show-file operations, each answering whether it worked.
class IShowFileStation : public IStation {
    Q_OBJECT
    Q_PROPERTY(bool openedWithUnsavedEdits READ openedWithUnsavedEdits NOTIFY openedWithUnsavedEditsChanged)

public:
    using IStation::IStation;

    virtual bool newShow() = 0;
    virtual bool openShow(const QString& path) = 0;
    virtual bool saveShow() = 0;
    virtual bool saveShowAs(const QString& path) = 0;
    // The cache records whether the show holds edits its file lacks, which the next start from
    // the cache takes over as such.
    virtual bool saveShowToCache() = 0;
    // Whether the show holds edits its file lacks: the show controller tells, whenever it changes.
    virtual void setEditsUnsaved(bool unsaved) = 0;
    // The open show came from the cache with edits of an earlier run that no show file holds;
    // false again once it is saved or replaced.
    virtual bool openedWithUnsavedEdits() const = 0;

signals:
    void openedWithUnsavedEditsChanged(bool openedWithUnsavedEdits);
};

} // namespace tesmir
