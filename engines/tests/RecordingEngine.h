#pragma once

#include "engines/BaseEngine.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

namespace tesmir::testing {

// An engine that writes what happens to it into a log shared by the engines of one test:
// "name start", "name stop", "name update <dt>" and "name show" at each real show change.
class RecordingEngine : public BaseEngine {
    Q_OBJECT

public:
    RecordingEngine(QString name, QStringList* log, QObject* parent = nullptr)
        : BaseEngine(parent)
        , _name(std::move(name))
        , _log(log)
    {
        setObjectName(_name);
        connect(this, &BaseEngine::showChanged, this, [this] { record("show"); });
    }

    void onStart() override { record("start"); }
    void onStop() override { record("stop"); }
    void onUpdate(qulonglong dt) override
    {
        record(QStringLiteral("update %1").arg(dt));
        if (work)
            work();
    }

    // Runs inside each update, to stand for the time a child's work takes.
    std::function<void()> work;

private:
    void record(const QString& what) { _log->append(_name + ' ' + what); }

    QString _name;
    QStringList* _log;
};

} // namespace tesmir::testing

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
