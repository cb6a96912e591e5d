/*
 * Declares three engines whose start, stop and update do nothing, so the only console lines are
 * the ones a test emits on their signals.
 */
#pragma once

#include "engines/BaseEngine.h"

#include <QString>

namespace tesmir::jstest {

// Engines of other folders as the log routing meets them: their console signals only.
class CameraLines : public BaseEngine {
    Q_OBJECT

public:
    using BaseEngine::BaseEngine;
    void onStart() override {}
    void onStop() override {}
    void onUpdate(qulonglong) override {}

signals:
    // Severity travels as a number in one signal here, where the other two classes have a signal
    // per severity.
    void consoleMessage(int level, QString message, uint deviceUid, uint cameraUid);
};

class UwbLines : public BaseEngine {
    Q_OBJECT

public:
    using BaseEngine::BaseEngine;
    void onStart() override {}
    void onStop() override {}
    void onUpdate(qulonglong) override {}

signals:
    void consoleDebug(QString msg);
    void consoleLog(QString msg);
    void consoleWarn(QString msg);
    void consoleError(QString msg);
};

class ModuleLines : public BaseEngine {
    Q_OBJECT

public:
    using BaseEngine::BaseEngine;
    void onStart() override {}
    void onStop() override {}
    void onUpdate(qulonglong) override {}

signals:
    // The uid lets a receiver find the module's name for the line's category.
    void consoleDebug(uint moduleUid, QString msg);
    void consoleLog(uint moduleUid, QString msg);
    void consoleWarn(uint moduleUid, QString msg);
    void consoleError(uint moduleUid, QString msg);
    void consoleClear(uint moduleUid);
};

} // namespace tesmir::jstest
