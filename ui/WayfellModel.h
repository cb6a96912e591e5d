#pragma once

#include "ui/ChatModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace tesmir {

// What the assistant view shows: the chat, whether an answer is streaming, the last error.
class WayfellModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isStreaming READ isStreaming WRITE setIsStreaming NOTIFY isStreamingChanged)
    Q_PROPERTY(tesmir::ChatModel* chatModel READ chatModel WRITE setChatModel NOTIFY chatModelChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage WRITE setErrorMessage RESET resetErrorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(QString hostToConfirm READ hostToConfirm WRITE setHostToConfirm NOTIFY hostToConfirmChanged)

public:
    // With a new, empty chat of its own.
    explicit WayfellModel(QObject* parent = nullptr);

    bool isStreaming() const { return _isStreaming; }
    ChatModel* chatModel() const { return _chatModel; }
    QString errorMessage() const { return _errorMessage; }
    // The host off this machine that a question waits to be sent to until the operator allows
    // it; empty when none waits.
    QString hostToConfirm() const { return _hostToConfirm; }

    virtual bool setIsStreaming(bool value);
    virtual bool setChatModel(tesmir::ChatModel* value);
    virtual bool setErrorMessage(const QString& value);
    void resetErrorMessage() { setErrorMessage({}); }
    virtual bool setHostToConfirm(const QString& value);

signals:
    void isStreamingChanged(bool isStreaming);
    void chatModelChanged();
    void errorMessageChanged(const QString& errorMessage);
    void hostToConfirmChanged(const QString& hostToConfirm);
    void streamTokenReceived();

private:
    bool _isStreaming = false;
    QPointer<ChatModel> _chatModel;
    QString _errorMessage;
    QString _hostToConfirm;
};

} // namespace tesmir
