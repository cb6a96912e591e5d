#pragma once

#include "ui/ChatModelEntry.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// The assistant chat, oldest message first.
class ChatModel : public ivra::Ivra<ChatModelEntry> {
    Q_OBJECT

public:
    explicit ChatModel(QObject* parent = nullptr) : ivra::Ivra<ChatModelEntry>(parent) {}
};

} // namespace tesmir
