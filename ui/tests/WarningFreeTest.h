#pragma once

#include "listmodel/Logger.h"
#include "model/Logger.h"

#include "common/testing/LogCapture.h"
#include "common/testing/QtWarningRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tesmir::test {

// A test that fails on any Qt or QML warning, or any logged warning or error, it has not taken itself.
class WarningFreeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        const std::vector<std::string> left = takeWarnings();
        std::string text;
        for (const auto& warning : left)
            text += warning + '\n';
        EXPECT_TRUE(left.empty()) << "unexpected warnings:\n" << text;
    }

    // The warnings since the last call, each as one text: Qt's first, then the application's and the
    // lists' logged ones.
    std::vector<std::string> takeWarnings()
    {
        std::vector<std::string> texts;
        for (const QString& warning : warnings.take())
            texts.push_back(warning.toStdString());
        takeLogged(logged.lines(), texts);
        takeLogged(listLogged.lines(), texts);
        logged.clear();
        listLogged.clear();
        return texts;
    }

    common::testing::QtWarningRecorder warnings;
    common::testing::LogCapture<Logger> logged;
    common::testing::LogCapture<ivra::Logger> listLogged;

private:
    static void takeLogged(const std::vector<std::string>& lines, std::vector<std::string>& texts)
    {
        for (const std::string& line : lines) {
            for (const std::string level : {"warning ", "error "}) {
                if (line.rfind(level, 0) == 0)
                    texts.push_back(line.substr(level.size()));
            }
        }
    }
};

} // namespace tesmir::test
