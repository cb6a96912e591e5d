import QtQuick 2.15
import Tesmir.Controls 1.0 as TC

TC.SwipeViewDialog {
    id: dialog

    readonly property alias view: view

    onClosed: view.reset()
    onOpened: view.opened()

    ShowMenuDialogView {
        id: view
        onCloseRequested: dialog.close()
    }
}
