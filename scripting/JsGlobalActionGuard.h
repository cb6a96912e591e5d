#pragma once

#include <QObject>

namespace tesmir {

// Learns that a script assigned another value to its `action` global. Only the setter of that
// global reaches it, so scripts cannot call it.
class JsGlobalActionGuard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool replaced() const { return _replaced; }

public slots:
    void markReplaced() { _replaced = true; }

private:
    bool _replaced = false;
};

} // namespace tesmir
