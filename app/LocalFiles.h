#pragma once

#include <QByteArray>
#include <QString>

class QSettings;


// The station's access to its own files on this machine.
namespace tesmir::localfiles {

// Creates the folder and its missing parents for the owner alone (0700, whatever the umask);
// folders that exist already stay as they are. True when the folder exists afterwards.
bool makeOwnerOnlyFolder(const QString& path);

// Makes the file its owner's alone: created empty (0600) with its missing folders when it does
// not exist, narrowed to 0600 when it does. For a file others write in place, such as the
// settings, whose writer then keeps the mode.
bool makeOwnerOnlyFile(const QString& path);

// Makes the settings file of this program its owner's alone, before anything private is written
// to it; a failure is logged.
void keepSettingsPrivate();

// Writes what `settings` holds that its file does not yet. Empty once it is there; else the
// reason, logged, and the file stays as it was.
QString syncSettings(QSettings& settings);

} // namespace tesmir::localfiles
