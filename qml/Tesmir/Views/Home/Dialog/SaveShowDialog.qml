import QtQuick 2.15
import Tesmir.Controls 1.0 as TC

TC.SwipeViewDialog {
    id: dialog

    readonly property alias view: view

    onAboutToShow: view.reset()
    onOpened: view.opened()

    SaveShowDialogView {
        id: view
        onCloseRequested: dialog.close()
    }
}
