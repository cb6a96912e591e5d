/*
 * Holds the assistant view's state behind setters that pair each value with its change signal.
 */
#include "ui/WayfellModel.h"

#include "common/Assign.h"

namespace tesmir {

// The initial chat is a child of this model and is destroyed with it at the latest.
WayfellModel::WayfellModel(QObject* parent)
    : QObject(parent)
    , _chatModel(new ChatModel(this))
{
}

bool WayfellModel::setIsStreaming(bool value)
{
    return common::assignAndNotify(this, _isStreaming, value, &WayfellModel::isStreamingChanged);
}

bool WayfellModel::setChatModel(ChatModel* value)
{
    if (value == _chatModel)
        return false;
    // Only the pointer changes: the previous chat is not deleted and keeps its parent.
    _chatModel = value;
    emit chatModelChanged();
    return true;
}

bool WayfellModel::setErrorMessage(const QString& value)
{
    return common::assignAndNotify(this, _errorMessage, value, &WayfellModel::errorMessageChanged);
}

bool WayfellModel::setHostToConfirm(const QString& value)
{
    return common::assignAndNotify(this, _hostToConfirm, value, &WayfellModel::hostToConfirmChanged);
}

} // namespace tesmir
