#pragma once

#include "common/qt/SettingsFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tesmir::testing {

// A home of its own for one test process: the data and settings folders the station uses lie
// in a temporary folder, removed at the end. Each test case runs in a process of its own, so the
// settings paths, which Qt reads once, point here from the first use on.
class TemporaryHome {
public:
    TemporaryHome()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Brelvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesmir"));
        qputenv("HOME", _root.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (_root.path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (_root.path() + QStringLiteral("/config")).toLocal8Bit());
        for (const QSettings::Format format : {QSettings::NativeFormat, common::qt::SettingsFile::format()})
            QSettings::setPath(format, QSettings::UserScope, configFolder());
        QSettings().clear();
    }

    QString root() const { return _root.path(); }
    QString dataFolder() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    QString configFolder() const { return _root.path() + QStringLiteral("/config"); }
    // The settings file the program reads, for a child process started with this home.
    QString settingsFile() const { return configFolder() + QStringLiteral("/Brelvane/Tesmir.conf"); }
    QString path(const QString& name) const { return _root.filePath(name); }

private:
    QTemporaryDir _root;
};

} // namespace tesmir::testing
