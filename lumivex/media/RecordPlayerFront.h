#pragma once

#include "lumivex/media/AbstractPlayerFront.h"

#include <QLatin1String>

namespace lumivex {

// The player front written once for both libraries: a ".lumivex" source is read by
// `RecordWorker` (the library's `RecordPlayerWorker`), whose data signals are relayed to the
// player's signals of the same names, the UWB system and anchor metas too where the worker's
// form replays them; worker errors are written by the form's `warnWorkerError`. moc does not
// read templates: `Derived` is the library's QObject player, which declares the signals with
// the library's types and derives from its instance.
template <class Derived, class RecordWorker>
class RecordPlayerFront : public AbstractPlayerFront {
public:
    using Form = typename RecordWorker::ReplayForm;
    using AbstractWorker = typename Form::AbstractWorker;

    using AbstractPlayerFront::AbstractPlayerFront;

    AbstractWorker* worker() const { return static_cast<AbstractWorker*>(AbstractPlayerFront::worker()); }

protected:
    AbstractPacedWorker* createWorker(const QString& suffix) override
    {
        if (suffix == QLatin1String("lumivex"))
            return new RecordWorker(this);
        return nullptr;
    }

    void connectWorkerData(AbstractPacedWorker& worker) override
    {
        auto* w = static_cast<AbstractWorker*>(&worker);
        auto* player = static_cast<Derived*>(this);
        connect(w, &AbstractWorker::devicesAvailable, player, &Derived::devicesAvailable);
        connect(w, &AbstractWorker::uwbTagsAvailable, player, &Derived::uwbTagsAvailable);
        if constexpr (Form::REPLAYS_UWB_INFRASTRUCTURE) {
            connect(w, &AbstractWorker::uwbSystemsAvailable, player, &Derived::uwbSystemsAvailable);
            connect(w, &AbstractWorker::uwbAnchorsAvailable, player, &Derived::uwbAnchorsAvailable);
        }
        connect(w, &AbstractWorker::recordEntryAvailable, player, &Derived::recordEntryAvailable);
    }

    void logWorkerError(int code, const QString& reason) override { Form::warnWorkerError(this, code, reason); }
};

} // namespace lumivex
