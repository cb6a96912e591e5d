#pragma once

#include "replication/command/PropertyCommand.h"

#include <QCoreApplication>

namespace tesmir::command {

// A property command whose value stays out of its undo text, so that neither the history nor
// the controller's log of pushed edits shows it: the text is the translated label alone.
template <class Object, class T, auto Getter, auto Setter, std::uint32_t Key, const char* Label>
class SecretSetCommand : public netrep::command::PropertyCommand<Object, T, Getter, Setter, Key> {
public:
    SecretSetCommand(netrep::obj::Path path, const T& value, netrep::command::Command* parent = nullptr)
        : netrep::command::PropertyCommand<Object, T, Getter, Setter, Key>(std::move(path), value, parent)
    {
        this->setText(QCoreApplication::translate("QObject", Label));
    }
};

} // namespace tesmir::command
