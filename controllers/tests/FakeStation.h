/*
 * Stands in for the show-file station in controller tests: an operation adds one line of text to a
 * list and returns a preset result, touching no disk. Tests write the public fields to arrange a
 * state silently, or call the setters that also emit the signal a controller reacts to.
 */
#pragma once

#include "controllers/IShowFileStation.h"

#include <QStringList>

namespace tesmir::test {

// A station whose master flag the test sets, and which records the show-file operations asked
// of it, answering each with `succeeds`.
class FakeStation : public IShowFileStation {
public:
    bool isMaster() const override { return master; }
    void setMaster(bool value)
    {
        master = value;
        emit isMasterChanged(master);
    }
    bool newShow() override { return record(QStringLiteral("new")); }
    bool openShow(const QString& path) override { return record("open " + path); }
    bool saveShow() override { return record(QStringLiteral("save")); }
    bool saveShowAs(const QString& path) override { return record("saveAs " + path); }
    bool saveShowToCache() override
    {
        // The text repeats what setEditsUnsaved was last told, so a test can see which state went
        // with the cache write.
        return record(editsUnsaved ? QStringLiteral("cache unsaved") : QStringLiteral("cache"));
    }
    void setEditsUnsaved(bool unsaved) override { editsUnsaved = unsaved; }
    bool openedWithUnsavedEdits() const override { return unsavedAtOpen; }
    void setOpenedWithUnsavedEdits(bool value)
    {
        unsavedAtOpen = value;
        emit openedWithUnsavedEditsChanged(value);
    }

    bool master = true;
    bool unsavedAtOpen = false;
    bool editsUnsaved = true;
    bool succeeds = true;
    QStringList calls;

private:
    bool record(const QString& call)
    {
        calls << call;
        return succeeds;
    }
};

} // namespace tesmir::test
