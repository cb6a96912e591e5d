#pragma once

#include "ui/ChatModelEntry.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// The assistant chat, oldest message first.
class ChatModel : public ivra::Ivra<ChatModelEntry> {
    Q_OBJECT

public:
    explicit ChatModel(QObject* parent = nullptr) : ivra::Ivra<ChatModelEntry>(parent) {}

    // Appends the operator's question and the empty answer that the stream will fill.
    void appendQuestion(const QString& question);
    // The answer that streamed text lands in: the last entry when it is an answer, else a new
    // empty answer appended (an empty chat says so in a warning first).
    ChatModelEntry* lastOrNewAnswer();
};

} // namespace tesmir
