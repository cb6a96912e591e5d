#pragma once

#include "lumivexio/Milliseconds.h"

#include <map>

namespace lumivexio {

// When an annotated tracker is alive: the change points of a step function that is dead before
// the first one. Built only through addLifeValue, the points alternate and the first is alive.
class AnnotatedTrackerLifetime {
public:
    using ChangePoints = std::map<Milliseconds, bool>;

    // Alive (or dead) from `time` up to the next change point after it; points that no longer
    // change anything go.
    void addLifeValue(Milliseconds time, bool alive);
    void spawn(Milliseconds time) { addLifeValue(time, true); }
    void kill(Milliseconds time) { addLifeValue(time, false); }
    bool isAlive(Milliseconds time) const;
    bool isDead(Milliseconds time) const { return !isAlive(time); }
    const ChangePoints& lifetime() const { return _points; }

private:
    ChangePoints _points;
};

} // namespace lumivexio
