/*
 * Creates the named loggers once for the process, as inline static members, and wraps one of them
 * in an object that QML can call. C++ code logs straight through a member such as Logger::STATION,
 * while the slots of an instance go to TESMIR whichever instance is used. Names, loggers and
 * LOGGERS are initialised from top to bottom, so their order in the class matters.
 */
#pragma once

#include "common/LoggerRegistry.h"

#include <QObject>
#include <QString>

#include <set>
#include <string>

// Named only as pointers in setLogger, so this header needs no QML include for them.
class QJSEngine;
class QQmlEngine;

namespace tesmir {

// The application's named loggers, silent until start-up registers the sinks; the process
// instance also lets QML write on "tesmir".
class Logger : public QObject, public common::LoggerRegistry<Logger> {
    Q_OBJECT

public:
    // These must stay above the loggers: a string passed to create before its own initialiser has
    // run would not yet hold its text.
    static inline const std::string APPLICATION_NAME = "tesmir.show.application";
    static inline const std::string TESMIR_NAME = "tesmir";
    static inline const std::string TARGET_NAME = "tesmir.show.target";
    static inline const std::string AREAVIEW_NAME = "tesmir.show.areaView";
    static inline const std::string VORN_NAME = "tesmir.vorn";
    static inline const std::string UTILS_NAME = "tesmir.utils";
    static inline const std::string STATION_NAME = "tesmir.station";
    static inline const std::string CONTROLLER_NAME = "tesmir.controller";
    static inline const std::string JS_NAME = "tesmir.js";
    static inline const std::string LUMIVEXENGINE_NAME = "tesmir.engine.lumivex";
    static inline const std::string PLUGINENGINE_NAME = "tesmir.engine.plugin";
    static inline const std::string ACTIONENGINE_NAME = "tesmir.engine.action";
    static inline const std::string MODULEENGINE_NAME = "tesmir.engine.module";
    static inline const std::string IMUENGINE_NAME = "tesmir.engine.imu";
    static inline const std::string SESSIONRECORDERENGINE_NAME = "tesmir.engine.session_recorder";
    static inline const std::string PLAYERENGINE_NAME = "tesmir.engine.player";
    static inline const std::string TIMECODEENGINE_NAME = "tesmir.engine.timecode";

    // A source file that includes this header may use these in its own ordinary file-scope
    // initialisers, since the include puts their definitions first.
    static inline const LoggerPtr APPLICATION = create(APPLICATION_NAME);
    static inline const LoggerPtr TESMIR = create(TESMIR_NAME);
    static inline const LoggerPtr TARGET = create(TARGET_NAME);
    static inline const LoggerPtr AREAVIEW = create(AREAVIEW_NAME);
    static inline const LoggerPtr VORN = create(VORN_NAME);
    static inline const LoggerPtr UTILS = create(UTILS_NAME);
    static inline const LoggerPtr STATION = create(STATION_NAME);
    static inline const LoggerPtr CONTROLLER = create(CONTROLLER_NAME);
    static inline const LoggerPtr JS = create(JS_NAME);
    static inline const LoggerPtr LUMIVEXENGINE = create(LUMIVEXENGINE_NAME);
    static inline const LoggerPtr PLUGINENGINE = create(PLUGINENGINE_NAME);
    static inline const LoggerPtr ACTIONENGINE = create(ACTIONENGINE_NAME);
    static inline const LoggerPtr MODULEENGINE = create(MODULEENGINE_NAME);
    static inline const LoggerPtr IMUENGINE = create(IMUENGINE_NAME);
    static inline const LoggerPtr SESSIONRECORDERENGINE = create(SESSIONRECORDERENGINE_NAME);
    static inline const LoggerPtr PLAYERENGINE = create(PLAYERENGINE_NAME);
    static inline const LoggerPtr TIMECODEENGINE = create(TIMECODEENGINE_NAME);

    // Stands last so that loggers() runs after every create call above.
    static inline const std::set<LoggerPtr>& LOGGERS = loggers();

    using QObject::QObject;

    // The process instance for QML, which never deletes it.
    static QObject* setLogger(QQmlEngine* engine, QJSEngine* scriptEngine);

public slots:
    // Being slots, these can be called from QML by name; they write on TESMIR, not on JS.
    void debug(const QString& text);
    void info(const QString& text);
    void warn(const QString& text);
    void error(const QString& text);
};

} // namespace tesmir
