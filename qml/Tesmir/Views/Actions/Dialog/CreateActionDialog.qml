import QtQuick 2.15
import Tesmir.Controls 1.0 as TC

TC.SwipeViewDialog {
    id: dialog

    property alias actionsPath: view.actionsPath
    readonly property alias view: view

    onClosed: view.reset()

    CreateActionView {
        id: view
        onCloseRequested: dialog.close()
    }
}
