#pragma once

#include "platform/crashreport/Options.h"
#include "platform/crashreport/Reporter.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace crashreport::testing {

// A database folder of the test's own; the reporter closed after each test.
class ReporterFixture : public ::testing::Test {
protected:
    void TearDown() override { Reporter::close(); }

    Options options(const std::string& dsn = {}) const
    {
        Options o;
        o.dsn = dsn;
        o.databasePath = databasePath().toStdString();
        o.release = "tesmir@1.5.6";
        o.environment = "production";
        return o;
    }
    QString databasePath() const { return dir.path() + "/.sentry"; }
    QStringList envelopeFiles() const { return QDir(databasePath()).entryList({"*.envelope"}, QDir::Files); }

    static QJsonObject parsed(const QByteArray& line)
    {
        QJsonParseError error;
        const auto document = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        return document.object();
    }

    QTemporaryDir dir;
};

} // namespace crashreport::testing
