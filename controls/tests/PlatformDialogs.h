#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

class QFileDialog;

// Drives the file and folder dialogs that Qt's platform dialogs show as widgets when the
// platform has none of its own, as a user would, and makes the files they pick: the QML
// singleton "PlatformDialogs" of module "CorvaliteTesting".
class PlatformDialogs : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether a file dialog shows, ready for input.
    Q_INVOKABLE bool isOpen() const;
    // Presses Escape in the dialog that shows.
    Q_INVOKABLE bool pressEscape() const;
    // Selects `selection` (a path, or several quoted paths) and clicks the accepting button.
    Q_INVOKABLE bool clickAccept(const QString& selection) const;
    // A folder of this engine's own, removed with it.
    Q_INVOKABLE QString folder() const;
    // Creates an empty file of that name in `folder` and returns its path.
    Q_INVOKABLE QString createFile(const QString& name) const;

private:
    QTemporaryDir _folder;

    static QFileDialog* shown();
};
