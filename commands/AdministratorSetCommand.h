#pragma once

#include "commands/SetCommand.h"
#include "model/Logger.h"

namespace tesmir::command {

// The show's user 1, which sanitising keeps as "admin".
inline constexpr std::uint32_t ADMINISTRATOR_UID = 1;

// A property command that only the administrator's stack applies: on any other user's stack it
// is refused with a warning and never enters the history.
template <class Object, class T, auto Getter, auto Setter, std::uint32_t Key, const char* Label>
class AdministratorSetCommand : public SetCommand<Object, T, Getter, Setter, Key, Label> {
public:
    using SetCommand<Object, T, Getter, Setter, Key, Label>::SetCommand;
    using netrep::command::Command::redo;

    void redo(netrep::obj::Object* root, const std::uint32_t& userUid) override
    {
        if (userUid == ADMINISTRATOR_UID) {
            SetCommand<Object, T, Getter, Setter, Key, Label>::redo(root, userUid);
            return;
        }
        Logger::TESMIR->warn("Refused \"{}\" from user {}: only the administrator may change it",
            this->text().toStdString(), userUid);
        this->setObsolete(true);
    }
};

} // namespace tesmir::command
