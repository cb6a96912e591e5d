#pragma once

#include <QObject>
#include <QString>

namespace tesmir {

// One message of the assistant chat: who speaks ("You" or "Wayfell", compared exactly), the text,
// and the error shown with it.
class ChatModelEntry : public QObject {
    Q_OBJECT
#include "ui/ChatModelEntryProperties.h"

public:
    static constexpr const char* QUESTION_USER = "You";
    static constexpr const char* ANSWER_USER = "Wayfell";

    using QObject::QObject;
};

} // namespace tesmir
