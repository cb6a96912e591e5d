#pragma once

#include "platform/crashreport/Options.h"
#include "platform/crashreport/Reporter.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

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

    // A child process starts the reporter with `o`, runs `beforeCrash`, then raises SIGABRT; it
    // must die of that signal, as it would without the reporter.
    static void crashChild(const Options& o, const std::function<void()>& beforeCrash)
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (Reporter::init(o) != 0)
                _exit(3);
            beforeCrash();
            raise(SIGABRT);
            _exit(4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), SIGABRT);
    }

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
