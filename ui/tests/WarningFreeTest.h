#pragma once

#include "common/testing/QtWarningRecorder.h"

#include <gtest/gtest.h>

namespace tesmir::test {

// A test that fails on any Qt or QML warning it has not taken itself.
class WarningFreeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        const QStringList left = warnings.take();
        EXPECT_TRUE(left.isEmpty()) << "unexpected warnings:\n" << left.join(QLatin1Char('\n')).toStdString();
    }

    // The warnings since the last call, each as one text.
    std::vector<std::string> takeWarnings()
    {
        std::vector<std::string> texts;
        for (const QString& warning : warnings.take())
            texts.push_back(warning.toStdString());
        return texts;
    }

    common::testing::QtWarningRecorder warnings;
};

} // namespace tesmir::test
