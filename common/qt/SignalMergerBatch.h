#pragma once

#include <QObject>

#include <vector>

namespace common::qt {

class SignalMerger;

// The mergers of one thread that wait for the next turn, delivered by one posted event (a
// PooledEvent); the lists keep their storage from turn to turn.
class SignalMergerBatch : public QObject {
public:
    ~SignalMergerBatch() override;

    // The batch of the calling thread, made on first use and deleted when the thread ends.
    static SignalMergerBatch& ofCurrentThread();

    void add(SignalMerger* merger);
    void remove(SignalMerger* merger);

protected:
    bool event(QEvent* event) override;

private:
    SignalMergerBatch() = default;

    void deliver();

    std::vector<SignalMerger*> _mergers;
    // The storage of the list delivered last, for the next waiting list.
    std::vector<SignalMerger*> _spare;
    // The lists being delivered (more than one when a receiver turns the event loop).
    std::vector<std::vector<SignalMerger*>*> _delivering;
};

} // namespace common::qt
