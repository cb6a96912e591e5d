#pragma once

#include "app/ShowFile.h"

#include "model/show/Show.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

} // namespace tesmir::testing
