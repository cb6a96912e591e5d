/*
 * Carries out property edits through a table of functions, so that one body serves properties of
 * different classes and types. redo stores the value it finds before writing the new one; undo
 * writes it back only while the property still holds the new one.
 */
#include "commands/ShowPropertyCommand.h"

#include "commands/PropertyCommandText.h"
#include "model/Logger.h"

#include <QCoreApplication>

namespace tesmir::command {

// `access` is kept by reference, so the table must outlive the command.
ShowPropertyCommand::ShowPropertyCommand(netrep::obj::Path path, QVariant newValue, const PropertyAccess& access,
    Kind kind, netrep::command::Command* parent)
    : BasePropertyCommand(std::move(path), std::move(newValue), parent)
    , _access(access)
    , _kind(kind)
{
    // Deferring leaves keepSecretOut time to replace the text before the value is written into it.
    if (kind == Kind::Secret)
        hideValue();
    else
        deferText();
}

void ShowPropertyCommand::keepSecretOut(const netrep::obj::ObjectNode* root)
{
    if (!_access.holdsSecret)
        return;
    const netrep::obj::ObjectNode* object = _path.find(root);
    if (object && _access.holdsSecret(object))
        hideValue();
}

void ShowPropertyCommand::hideValue()
{
    setText(QCoreApplication::translate("QObject", _access.label));
}

void ShowPropertyCommand::redo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid)
{
    if (_kind == Kind::Administrator && userUid != ADMINISTRATOR_UID) {
        Logger::TESMIR->warn(
            "Refused \"{}\" from user {}: only the administrator may change it", text().toStdString(), userUid);
        setObsolete(true);
        return;
    }
    netrep::obj::ObjectNode* object = _path.find(root);
    // Read afresh at each redo, so undo returns to what the latest redo found.
    if (!object || !_access.read(object, _oldValue)) {
        fail();
        return;
    }
    if (refusesTakenName(object, _newValue, Step::Redo))
        return;
    // Writing 5 over 5 changes nothing, and the step becomes obsolete.
    if (!_access.write(object, _newValue))
        setObsolete(true);
}

void ShowPropertyCommand::undo(netrep::obj::ObjectNode* root, const std::uint32_t&)
{
    netrep::obj::ObjectNode* object = _path.find(root);
    QVariant current;
    // If redo set 3 to 5 and another user then set 7, undo finds 7 and leaves it.
    if (!object || !_access.read(object, current) || !netrep::command::sameValue(current, _newValue)) {
        setObsolete(true);
        return;
    }
    // The old name may have been taken since the redo, so it is tested too.
    if (!refusesTakenName(object, _oldValue, Step::Undo))
        _access.write(object, _oldValue);
}

bool ShowPropertyCommand::refusesTakenName(const netrep::obj::ObjectNode* object, const QVariant& name, Step step)
{
    // An empty reason means the name is free or the property has no name test.
    const QString refusal = _access.takenName ? _access.takenName(object, name, step, *this) : QString();
    if (!refusal.isEmpty())
        refuse(refusal);
    return !refusal.isEmpty();
}

QString ShowPropertyCommand::deferredText() const
{
    return propertyCommandText(_access.label, newValue());
}

} // namespace tesmir::command
