#pragma once

#include "app/ShowFile.h"

#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

namespace tesmir::testing {

// Saves `show` at `path` as the station writes show files; the path, or empty when it failed.
inline QString writeShowFile(Show& show, const QString& path)
{
    ShowFile writer;
    writer.setShow(&show);
    const bool saved = writer.save(path);
    writer.setShow(nullptr);
    return saved ? path : QString();
}

// The name of the show the file at `path` holds, read as the station reads shows; empty when
// it does not open.
inline QString showNameIn(const QString& path)
{
    Show read;
    ShowFile reader;
    reader.setShow(&read);
    const bool opened = reader.open(path);
    reader.setShow(nullptr);
    return opened ? read.name() : QString();
}

// Writes `bytes` at `path`, making its folder first.
inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under `folder`, with its bytes.
inline QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readAll(path));
    }
    return files;
}

// A console password: a secret parameter of a module, beside a plain one.
inline ActionParam* addConsoleModule(Show& show, const QString& password)
{
    Module* module = show.moduleList()->insert(3);
    module->properties()->append([](ActionParam* p) {
        p->setName(QStringLiteral("userName"));
        p->setValue(QStringLiteral("guest"));
    });
    return module->properties()->append([&password](ActionParam* p) {
        p->setName(QStringLiteral("userPassword"));
        p->setSecret(true);
        p->setValue(password);
    });
}

} // namespace tesmir::testing
