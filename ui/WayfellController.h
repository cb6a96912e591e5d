#pragma once

#include <QObject>
#include <QString>

namespace tesmir {

class WayfellModel;

// What the assistant view asks of its controller; the application creates the one it uses.
class WayfellController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool setModel(tesmir::WayfellModel* model) = 0;

public slots:
    virtual bool sendMessage(const QString& msg) = 0;
    virtual void stopStreaming() = 0;
    virtual void newChat() = 0;
    // The operator's answer about the host the model names in `hostToConfirm`; an assistant that
    // never asks ignores it.
    virtual void confirmHost(bool allowed) { Q_UNUSED(allowed) }
};

} // namespace tesmir
