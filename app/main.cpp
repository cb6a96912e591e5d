// The program `tesmir`: prepares the process, starts the application with the show named on
// the command line, then runs headless or loads a QML front end.
#include "app/Application.h"
#include "app/FrontEnd.h"
#include "app/ProgramEngines.h"
#include "app/ProgramLogging.h"
#include "app/ProgramOptions.h"
#include "app/QuitSignals.h"
#include "app/Sentry.h"
#include "app/StartUp.h"

#include "model/Logger.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlError>
#include <QScreen>

#include <cstring>
#include <memory>

// Before the libraries' static objects and everything else: a termination request from the
// first moment on is a quit with the settings and the cache saved, not the default end.
[[gnu::constructor(101)]] static void installQuitHandlers() { tesmir::QuitSignals::installHandlers(); }

namespace {

void prepareEnvironment(int argc, char** argv)
{
    const QByteArray scale = qgetenv("TESMIR_SCALE_FACTOR");
    if (!scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale);
    // Headless runs need no display server: a machine without one would refuse to start.
    bool noGui = false;
    for (int i = 1; i < argc; ++i)
        noGui = noGui || std::strcmp(argv[i], "--no-gui") == 0;
    if (noGui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral("Brelvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tesmir"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brelvane.com"));
    QCoreApplication::setApplicationVersion(tesmir::Application::version());
}

// With a screen only: an offscreen or headless run has nobody to press OK.
void showFailureBox()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !QGuiApplication::primaryScreen())
        return;
    QMessageBox::critical(nullptr, QStringLiteral("Tesmir"),
        QCoreApplication::translate("main",
            "Fail to load user interface.\nTry to reinstall Tesmir to fix the problem.\nIf problem persist, send email to ")
            + QStringLiteral("'%1'").arg(tesmir::Application::addresses().value(QStringLiteral("support")).toString()));
}

} // namespace

int main(int argc, char** argv)
{
    tesmir::StartUp::initialize();
    prepareEnvironment(argc, argv);
    // The sinks first: a line logged before them reaches nobody, the crash reporter's start among them.
    tesmir::ProgramLogging::attachSinks();
    const tesmir::Sentry sentry(tesmir::Sentry::handlerPathBesideExecutable(), tesmir::ProgramOptions::rawLogSentry(argc, argv));

    QApplication app(argc, argv);
    // Queued: a request that came before the event loop ends it as soon as it runs.
    const tesmir::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &tesmir::QuitSignals::quitRequested, &app, [&app](int number) {
        tesmir::Logger::TESMIR->info("Signal {} received, quitting", number);
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QQmlApplicationEngine engine;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Tesmir/Images/tesmir-app.svg")));
    engine.setImportPathList({QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath), QStringLiteral("qrc:/"),
        QStringLiteral("qrc:/qt-project.org/imports")});

    QCommandLineParser parser;
    tesmir::ProgramOptions::describe(parser);
    parser.process(app);
    const auto options = tesmir::ProgramOptions::fromParser(parser);

    if (!options.showPath.isEmpty())
        tesmir::Logger::TESMIR->info("Show file to open : {}", options.showPath.toStdString());
    tesmir::Logger::TESMIR->info("Tesmir v{}", tesmir::Application::version().toStdString());
    tesmir::Logger::TESMIR->info("Git Sha : {}", tesmir::Application::sha().toStdString());

    const std::unique_ptr<tesmir::Application> program = tesmir::programApplication();
    tesmir::Application& application = *program;
    application.registerToQml();
    application.setRender3DWithCustomShader(true);
    application.start(&app, options.showPath);

    if (options.noGui)
        return QApplication::exec();
    tesmir::registerFrontEnd(application, engine);

    const QUrl url = options.rootUrl();
    QStringList why;
    const auto collect = QObject::connect(&engine, &QQmlEngine::warnings, [&why](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            why << error.toString();
    });
    engine.load(url);
    QObject::disconnect(collect);
    if (engine.rootObjects().isEmpty()) {
        tesmir::Logger::TESMIR->error("Fail to load Main Qml file {}: {}", url.toString().toStdString(),
            why.join(QStringLiteral("; ")).toStdString());
        tesmir::Sentry::sendEventFatal("tesmir", "Fail to load qml ui");
        showFailureBox();
        return -1;
    }
    return QApplication::exec();
}
