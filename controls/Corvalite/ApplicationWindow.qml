import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Controls.Material 2.15
import Corvalite 1.0 as Corvalite

// The application's window in the library's colours. It holds the dialog and snackbar loaders;
// the first window created hands them to DialogManager and SnackbarManager.
T.ApplicationWindow {
    id: window

    property color overlayColor: Corvalite.Style.overlayColor
    readonly property alias dialogLoader: dialogLoader
    readonly property alias snackbarLoader: snackbarLoader

    color: Corvalite.Style.backgroundColor
    Material.theme: Corvalite.Style.isDark ? Material.Dark : Material.Light
    Material.primary: Corvalite.Style.primaryColor
    Material.background: Corvalite.Style.backgroundColor
    Material.accent: Corvalite.Style.accentColor
    Material.foreground: Corvalite.Style.foregroundColor

    Component.onCompleted: {
        if (!Corvalite.SnackbarManager.snackBarLoader)
            Corvalite.SnackbarManager.snackBarLoader = snackbarLoader
        if (!Corvalite.DialogManager.dialogLoader)
            Corvalite.DialogManager.dialogLoader = dialogLoader
    }

    // Filling the window, it centres the dialogs that are not modal.
    DialogLoader { id: dialogLoader; anchors.fill: parent }
    SnackbarLoader { id: snackbarLoader }

    overlay.modal: Rectangle {
        color: window.overlayColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    overlay.modeless: Rectangle {
        color: window.overlayColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
