#pragma once

#include "commands/TakenName.h"
#include "replication/command/BasePropertyCommand.h"

#include <cstdint>

namespace tesmir::command {

// The show's user 1, which sanitising keeps as "admin".
inline constexpr std::uint32_t ADMINISTRATOR_UID = 1;

// What one property command class adds to the shared body: its key and label, and its property
// read and written through the object its path finds, the value held as a QVariant. One constant
// table per class, so that a class costs the build two small functions, not a command's body.
struct PropertyAccess {
    std::uint32_t key;
    const char* label;
    // The property of `object` as held; false when `object` is not of the class.
    bool (*read)(const netrep::obj::ObjectNode* object, QVariant& value);
    // Sets the property to a held value; true when it changed, false also for another class.
    bool (*write)(netrep::obj::ObjectNode* object, const QVariant& value);
    // `value` as the property's type when it converts exactly; invalid otherwise.
    QVariant (*exact)(const QVariant& value);
    // Whether `object` holds its value as a secret; null for a class whose values never are.
    using SecretTest = bool (*)(const netrep::obj::ObjectNode* object);
    SecretTest holdsSecret;
    // Why the undo or redo `step` of `command` may not give `object` the held value as its name
    // (TakenName's rule); null for a property that is no name held apart.
    using NameTest = QString (*)(const netrep::obj::ObjectNode* object, const QVariant& name, Step step,
        const netrep::command::Command& command);
    NameTest takenName;
};

// The body every property command of the show shares: redo and undo through the class's
// access, merging, and the undo text. Plain commands read "label value"; a secret's text is the
// translated label alone, so that neither the history nor the log shows the value, and so is an
// object secret's once its stack has seen that the object holds the value as a secret; an
// administrator's command applies only on the administrator's stack, elsewhere it is refused
// with a warning and never enters the history. A name held apart is refused, with the reason,
// when another item of its list answers to it by then.
class ShowPropertyCommand : public netrep::command::BasePropertyCommand {
public:
    enum class Kind { Plain, Secret, ObjectSecret, Administrator };

    ShowPropertyCommand(netrep::obj::Path path, QVariant newValue, const PropertyAccess& access, Kind kind,
        netrep::command::Command* parent = nullptr);

    using netrep::command::Command::redo;
    using netrep::command::Command::undo;

    std::uint32_t key() const override { return _access.key; }

    // Leaves the value out of the text when the object at the path from `root` holds it as a
    // secret. Before the text is first read: the stack calls it as it takes the command.
    void keepSecretOut(const netrep::obj::ObjectNode* root);

    // Changing nothing leaves no undo step.
    void redo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid) override;
    // A property changed by someone else since is left as it is, and the step is dropped.
    void undo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid) override;

protected:
    QVariant exactValue(const QVariant& value) const override { return _access.exact(value); }
    QString deferredText() const override;

private:
    // The text is the translated label alone.
    void hideValue();
    // True, the step refused with the reason, when `name` is a name another item of the list of
    // `object` answers to.
    bool refusesTakenName(const netrep::obj::ObjectNode* object, const QVariant& name, Step step);

    const PropertyAccess& _access;
    const Kind _kind;
};

} // namespace tesmir::command
