// What the user interface invokes on the application: imports, exports, selections, the
// colour of a new target and the allowed external commands.
#include "app/Application.h"

#include "app/ActionAreaJson.h"
#include "app/ScriptHeader.h"

#include "lumivex/Camera.h"
#include "lumivex/Device.h"
#include "model/logs/LogEntryModel.h"
#include "model/Logger.h"
#include "model/show/Show.h"
#include "engines/sensors/ElikoConfigImport.h"

#include "common/SignalStack.h"
#include "common/qt/FileSave.h"
#include "common/qt/RegularFile.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QThreadPool>

#include <array>

namespace tesmir {
namespace {

// QString's conversion would keep what follows a NUL byte.
QString utf8UpToNul(const QByteArray& bytes)
{
    // The length stops at the first NUL, or at the array's size when it holds none: the five bytes
    // `ab\0cd` give "ab", and no bytes give an empty string.
    return QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
}

} // namespace

// Any int gives a colour: 0 has a grey of its own outside the palette, and the others wrap round
// the 32 entries. 1 and 33 give the first entry, 32 the last; -1 gives -2 % 32 + 32 = 30, the
// entry before the last.
QColor Application::getColorFromIdx(int index) const
{
    // Parsed from the names on the first call only; later calls just index the finished array.
    static const std::array<QColor, 32> palette = [] {
        const std::array<const char*, 32> names = {"#F44336", "#4CAF50", "#2196F3", "#FFC107", "#AB47BC", "#5C6BC0",
            "#009688", "#E91E63", "#FFEB3B", "#00BCD4", "#795548", "#CDDC39", "#607D8B", "#9E9E9E", "#E57373",
            "#81C784", "#64B5F6", "#FFB74D", "#BA68C8", "#7986CB", "#A1887F", "#9575CD", "#4FC3F7", "#33691E",
            "#E65100", "#880E4F", "#263238", "#827717", "#BF360C", "#311B92", "#D500F9", "#76FF03"};
        std::array<QColor, 32> colors;
        for (std::size_t i = 0; i < names.size(); ++i)
            colors[i] = QColor(names[i]);
        return colors;
    }();
    // Without this case 0 would wrap to entry 31 and share its colour with index 32.
    if (index == 0)
        return QColor(QStringLiteral("#CFD8DC"));
    // In 64 bits: index - 1 of INT_MIN would overflow.
    const auto entry = ((std::int64_t(index) - 1) % 32 + 32) % 32;
    return palette[std::size_t(entry)];
}

// The checks run from cheap to costly, and each failure tells the user and returns before the list
// is touched, so a refused file leaves no half-filled script behind.
void Application::importScriptFromFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        emit snackBarFeedback(ERROR_LEVEL, tr("File %1 doesn't exists").arg(path));
        return;
    }
    // Mebibytes to bytes, widened to 64 bits before the shift: a limit of 2 would give 2097152.
    const qint64 maxSize = qint64(MAX_SCRIPT_FILE_MIB) << 20;
    // This check gives the user the clearer message; the read below takes the same limit, since
    // the file may grow between the two.
    if (file.size() > maxSize) {
        // The reason before the path, which the window may cut.
        const QString reason = tr("Fail to import a script over %1 MiB, the most one may hold: %2");
        emit snackBarFeedback(ERROR_LEVEL, reason.arg(MAX_SCRIPT_FILE_MIB).arg(path));
        return;
    }
    QString error;
    // A FIFO or a folder is refused before it is opened: nothing waits for a writer.
    const auto read = common::qt::readRegularFile(path, error, maxSize);
    if (!read) {
        emit snackBarFeedback(ERROR_LEVEL, tr("Fail to open file %1: %2").arg(path, error));
        return;
    }
    const QByteArray& content = *read;
    const QString text = utf8UpToNul(content);
    // The test is on the decoded text, so a file that starts with a NUL byte counts as empty too,
    // like one of blanks alone.
    if (text.trimmed().isEmpty()) {
        emit snackBarFeedback(ERROR_LEVEL, tr("Fail to import a file without script text: %1").arg(path));
        return;
    }
    // The view borrows the bytes of `content`, which `read` owns until the method returns.
    const ActionScriptIOInfo info = extractInfoFromScript(std::string_view(content.constData(), std::size_t(content.size())));
    // A field the script's header doesn't give is not set, so it stays as the new script has it.
    _show->actionScriptList()->append([&](ActionScript* script) {
        if (info.name)
            script->setName(QString::fromStdString(*info.name));
        if (info.category)
            script->setCategory(QString::fromStdString(*info.category));
        if (info.description)
            script->setDescription(QString::fromStdString(*info.description));
        script->setScript(text);
    });
}

// Each file is judged and reported alone: a refused one doesn't stop those after it.
void Application::importScriptsFromFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        importScriptFromFile(path);
}

void Application::exportActionAreasJson(const QVariant& path, const QString& fileName)
{
    // The cast gives null both for a path that leads to no object and for one that leads to
    // another kind of object.
    const auto* areas = qobject_cast<const ActionAreaList*>(_show->getObject(path));
    if (!areas) {
        Logger::TESMIR->error("[{}] Fail to find action areas to export", address());
        return;
    }
    // Whole or not at all: a failed write keeps the earlier export. A new file takes the umask's mode.
    common::qt::FileSave file(fileName, 0666);
    if (!file.isOpen()) {
        Logger::TESMIR->error(
            "[{}] Fail to open file {}. Error : {}", address(), fileName.toStdString(), file.error().toStdString());
        return;
    }
    // The commit is tried only after a complete write; either failure ends in the same log line.
    if (!file.write(toJson(areas)) || !file.commit())
        Logger::TESMIR->error(
            "[{}] Fail to export action areas to {}. Error : {}", address(), fileName.toStdString(), file.error().toStdString());
}

// The position is rounded to whole pixels, 10.5 and 20.4 to (11, 20). As setting it reports
// nothing, it is read back: false means the cursor is elsewhere, as when the platform refuses the
// move or the point is off the screens.
bool Application::setCursorPosition(double x, double y)
{
    const QPoint target(qRound(x), qRound(y));
    QCursor::setPos(target);
    return QCursor::pos() == target;
}

void Application::importCameraMask(int deviceUid, int cameraUid, const QUrl& file)
{
    if (!file.isLocalFile()) {
        _applicationLogEntry->addError(tr("File can only be saved to a local file"), QString());
        return;
    }
    QString path = file.toLocalFile();
    Logger::TESMIR->debug(
        "localFilename is  \"{}\" , from url  QUrl(\"{}\")", path.toStdString(), file.toDisplayString().toStdString());
    // A name without an extension is taken as a PNG: "mask" becomes "mask.png", while "mask.bmp"
    // stays.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".png");
        Logger::TESMIR->warn("Append .png after filename  \"{}\"", path.toStdString());
    }
    const QImage image(path);
    // Null for a missing file as well as for one no image plugin can decode.
    if (image.isNull()) {
        _applicationLogEntry->addError(tr("Fail to read image %1").arg(path), QString());
        return;
    }
    lumivex::Device* device = _show->getLumivexDevice(deviceUid);
    if (!device) {
        _applicationLogEntry->addError(tr("Fail to get device %1").arg(deviceUid), QString());
        return;
    }
    // The sign is tested before the cast, which would turn -1 into 4294967295; zero and negative
    // ids end as "no camera" below.
    lumivex::Camera* camera = cameraUid > 0 ? device->cameras()->item(std::uint32_t(cameraUid)) : nullptr;
    if (!camera) {
        _applicationLogEntry->addError(tr("Fail to get camera %1 of device %2").arg(cameraUid).arg(deviceUid), QString());
        return;
    }
    // One grey byte per pixel, whatever the image's own format was.
    camera->setMask(image.convertToFormat(QImage::Format_Grayscale8));
}

void Application::selectActionGroup(uint groupUid)
{
    _show->forEachUserPage([&](UserPage& page) { page.setActionGroupUid(groupUid); });
}

void Application::selectAction(uint groupUid, uint actionUid)
{
    // Each page gets the group before the action, so it isn't left with the new action under the
    // old group.
    _show->forEachUserPage([&](UserPage& page) {
        page.setActionGroupUid(groupUid);
        page.setActionUid(actionUid);
    });
}

void Application::importElikoConfig(const QString& filepath)
{
    // The import gets all it works on through this struct; its messages come back through
    // `feedback`, which emits them as the application's own signal.
    ElikoConfigImport import;
    import.show = _show;
    import.stack = loggedInUserStack();
    import.log = _applicationLogEntry;
    import.feedback = [this](int level, const QString& message) { emit snackBarFeedback(level, message); };
    importElikoConfigFromYamlFile(import, filepath.toStdString());
}

void Application::executeBashCommand(const QString& command)
{
    executeBashCommand(command, {});
}

// The path must be absolute, so PATH and the working folder have no say in what runs. It is
// compared in clean form, "/usr/bin/../bin/ls" as "/usr/bin/ls", but the entries are compared as
// written, so an entry in another form never matches. Without the setting the list is empty and
// nothing is allowed.
bool Application::commandAllowed(const QString& command) const
{
    if (!QDir::isAbsolutePath(command))
        return false;
    const QStringList allowed = QSettings().value(ALLOWED_COMMANDS_KEY).toStringList();
    return allowed.contains(QDir::cleanPath(command));
}

// Any QML could call this, so only programs this machine's settings list may run, never
// through a shell.
void Application::executeBashCommand(const QString& command, const QStringList& arguments)
{
    if (!commandAllowed(command)) {
        Logger::TESMIR->error("[{}] Refuse to execute {}: not listed in the setting {}", address(),
            command.toStdString(), ALLOWED_COMMANDS_KEY);
        return;
    }
    // The same clean form that was looked up in the list, so the program started is the one that
    // was matched.
    const QString program = QDir::cleanPath(command);
    // Copied as a bare address for the log lines: the task may outlive the application and must
    // not use it.
    const void* self = address();
    // On a pool thread, because the wait below blocks; the caller returns at once and the outcome
    // goes only to the log.
    QThreadPool::globalInstance()->start(common::withSignalStack([program, arguments, self] {
        QString joined;
        // Joined for the log line alone. The process gets the list itself, so an argument with
        // spaces stays one argument.
        for (const QString& argument : arguments)
            joined += argument + QLatin1Char(' ');
        Logger::TESMIR->info("[{}] Execute {} {}", self, program.toStdString(), joined.toStdString());
        QProcess process;
        process.start(program, arguments, QIODevice::ReadWrite);
        // A program still running after this time is killed when `process` is destroyed at the end
        // of the task; the line below then holds the output up to here.
        process.waitForFinished(COMMAND_TIMEOUT_MS);
        const QString output = utf8UpToNul(process.readAllStandardOutput());
        Logger::TESMIR->info("[{}] Execute {} done, output: {}. exit code {}, error: {}", self, program.toStdString(),
            output.toStdString(), process.exitCode(), process.errorString().toStdString());
    }));
}

} // namespace tesmir
