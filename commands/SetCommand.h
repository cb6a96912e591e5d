#pragma once

#include "commands/PropertyCommandText.h"
#include "replication/command/PropertyCommand.h"

namespace tesmir::command {

// The show's property commands: a replicated property command whose undo text is its label
// and the new value. `Label` names a constant text, so that a class is one declaration:
//   inline constexpr char SET_AREA_AREA[] = "Set Area Size & Position";
//   using SetAreaArea = SetCommand<Area, QRect, &Area::area, &Area::setArea,
//       SHOW_COMMAND_KEYS["SetAreaArea"], SET_AREA_AREA>;
template <class Object, class T, auto Getter, auto Setter, std::uint32_t Key, const char* Label>
class SetCommand : public netrep::command::PropertyCommand<Object, T, Getter, Setter, Key> {
public:
    SetCommand(netrep::obj::Path path, const T& value, netrep::command::Command* parent = nullptr)
        : netrep::command::PropertyCommand<Object, T, Getter, Setter, Key>(std::move(path), value, parent)
    {
        this->deferText();
    }

protected:
    QString deferredText() const override { return propertyCommandText(Label, this->newValue()); }
};

} // namespace tesmir::command
