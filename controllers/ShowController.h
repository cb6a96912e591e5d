#pragma once

#include "commands/ShowCommandStack.h"
#include "controllers/IShowFileStation.h"
#include "listmodel/Ivra.h"
#include "model/show/Show.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace netrep::command {
class Command;
}

namespace tesmir {

class UserList;

// One command stack per user of the current show, in the order the users were added, with
// whether the show holds unsaved changes (a stack can undo, or the show came from the cache with
// edits of an earlier run); the show-file operations of the front end go through here to the
// station. Main thread only.
class ShowController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* stacks READ stacks NOTIFY stacksChanged)
    Q_PROPERTY(bool unsavedChanged READ unsavedChanged NOTIFY unsavedChangedChanged)

public:
    using StackList = ivra::Ivra<ShowCommandStack>;

    explicit ShowController(QObject* parent = nullptr);
    ~ShowController() override;

    QObject* stacks() const { return _stacks; }
    StackList* stackList() const { return _stacks; }
    bool unsavedChanged() const { return _unsavedChanged; }

    Show* show() const { return _show; }
    // Follows the show's users: every stack of the former show goes, one per user of the new.
    void setShow(Show* show);
    IShowFileStation* station() const { return _station; }
    // Every stack takes the station; the histories are emptied.
    void setStation(IShowFileStation* station);

    // The first stack in list order of that user; null when the user has none.
    ShowCommandStack* getUserStack(std::uint32_t userUid) const;
    // False, and `action` not run, when the user has no stack.
    bool doOnUserStack(std::uint32_t userUid, const std::function<void(ShowCommandStack&)>& action) const;
    void doForeach(const std::function<void(ShowCommandStack&)>& action) const;
    // Takes the command; without a stack of that user it is deleted.
    void push(std::uint32_t userUid, netrep::command::Command* command);
    // The bounds of every user's history, now and for the stacks made later.
    void setUndoLimits(int steps, std::size_t bytes);
    int undoStepLimit() const { return _undoSteps; }
    std::size_t undoMemoryLimit() const { return _undoBytes; }

public slots:
    void undo(int userUid);
    void redo(int userUid);
    void setClean();
    void resetClean();
    void setIndex(int userUid, int idx);
    void evaluateUnsavedChanged();
    // New and open give a new tree: every history goes. Save and save-as empty them only when
    // the station saved, so that a failed save keeps the work undoable and unsaved.
    void newShow();
    void openShow(const QString& path);
    void saveShow();
    void saveShowAs(const QString& path);
    // The station, told of every change of unsavedChanged, records it with the cache.
    void saveShowToCache();
    bool areEveryStackClean() const;

signals:
    void stacksChanged();
    void unsavedChangedChanged(bool unsavedChanged);

private:
    bool setUnsavedChanged(bool unsavedChanged);
    void injectStack(ShowCommandStack& stack) const;
    void clearStacks();
    void insertUser(std::uint32_t userUid);
    void removeUser(std::uint32_t userUid);
    void connectToUsers(UserList& users);
    void disconnectFromUsers(UserList& users);

    StackList* _stacks;
    QPointer<Show> _show;
    QPointer<IShowFileStation> _station;
    bool _unsavedChanged = false;
    int _undoSteps = netrep::command::Stack::DEFAULT_STEP_LIMIT;
    std::size_t _undoBytes = netrep::command::Stack::DEFAULT_MEMORY_LIMIT;
};

} // namespace tesmir
