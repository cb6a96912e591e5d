#pragma once

#include "commands/IStation.h"

#include <QStringList>

namespace tesmir::test {

// A station that records the show-file operations asked of it and answers each with `succeeds`.
class FakeStation : public IStation {
public:
    bool isMaster() const override { return true; }
    bool newShow() override { return record(QStringLiteral("new")); }
    bool openShow(const QString& path) override { return record("open " + path); }
    bool saveShow() override { return record(QStringLiteral("save")); }
    bool saveShowAs(const QString& path) override { return record("saveAs " + path); }
    bool saveShowToCache() override { return record(QStringLiteral("cache")); }

    bool succeeds = true;
    QStringList calls;

private:
    bool record(const QString& call)
    {
        calls << call;
        return succeeds;
    }
};

} // namespace tesmir::test
