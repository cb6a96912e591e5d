#pragma once

#include <QObject>
#include <QString>

class QFileDialog;

// Drives the file and folder dialogs that Qt's platform dialogs show as widgets when the
// platform has none of its own, as a user would: the QML singleton "PlatformDialogs" of module
// "CorvaliteTesting".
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

private:
    static QFileDialog* shown();
};
