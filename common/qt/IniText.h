#pragma once

#include <QByteArray>
#include <QSettings>

namespace common::qt {

// Settings as the text of an INI file, byte for byte as QSettings writes its INI format (the
// native one here): a section per first part of the keys, the other parts joined by
// backslashes, values in its escapes, lists comma-separated and other types as "@Variant(...)".
// A file written either way reads back the same either way.
QByteArray iniText(const QSettings::SettingsMap& settings);

// The settings an INI file holds, as QSettings reads them: lines it cannot read are passed over.
QSettings::SettingsMap readIniText(const QByteArray& text);

} // namespace common::qt
