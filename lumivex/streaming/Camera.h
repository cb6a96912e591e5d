#pragma once

#include "lumivex/ICamera.h"

namespace lumivex::streaming {

// A driver whose frames are pushed in from outside: a Boson thermal camera of 320 × 256 whose
// frames arrive over a stream. No registry entry of this program makes one.
class Camera : public ICamera {
    Q_OBJECT

public:
    explicit Camera(QObject* parent = nullptr);

    // A new reference to the current frame; empty when there is none.
    net::SharedFrame frame() const override { return _frame; }
    // False for the frame already held.
    bool setFrame(const net::SharedFrame& frame) override;
    bool running() const { return _running; }

public Q_SLOTS:
    bool start() override;
    bool stop() override;

private:
    bool _running = false;
    net::SharedFrame _frame;
};

} // namespace lumivex::streaming
