#pragma once

#include <QSettings>
#include <QString>

namespace common::qt {

// The settings file, in the same place and the same INI text as QSettings' native format, with
// every byte of a write checked. Qt's own writer leaves its last buffered bytes to a commit that
// ignores their failure: on a nearly full disk it replaced the file with a cut or empty one and
// still said it had saved. Here a write that cannot complete leaves the previous file whole.
class SettingsFile {
public:
    // Makes it the format of every default-constructed QSettings of the process. Call it before
    // the first one; later calls do nothing.
    static void install();
    static QSettings::Format format();

    // Writes what `settings` holds that the file does not. Empty once it is in the file; else the
    // system's reason, and the file stays as it was.
    static QString sync(QSettings& settings);
};

} // namespace common::qt
