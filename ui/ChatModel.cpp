#include "ui/ChatModel.h"

namespace tesmir {

namespace {

ChatModelEntry* newEntry(const char* user, const QString& message = {})
{
    auto* entry = new ChatModelEntry;
    entry->setUser(QLatin1String(user));
    entry->setMessage(message);
    return entry;
}

} // namespace

void ChatModel::appendQuestion(const QString& question)
{
    append({newEntry(ChatModelEntry::QUESTION_USER, question), newEntry(ChatModelEntry::ANSWER_USER)});
}

ChatModelEntry* ChatModel::lastOrNewAnswer()
{
    ChatModelEntry* entry = last();
    if (entry && entry->user() == QLatin1String(ChatModelEntry::ANSWER_USER))
        return entry;
    entry = newEntry(ChatModelEntry::ANSWER_USER);
    append(entry);
    return entry;
}

} // namespace tesmir
