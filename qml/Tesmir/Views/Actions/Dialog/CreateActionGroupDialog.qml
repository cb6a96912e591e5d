import QtQuick 2.15
import Tesmir.Controls 1.0 as TC

TC.SwipeViewDialog {
    id: dialog

    readonly property alias view: view

    onOpened: view.focusName()
    onClosed: view.reset()

    TC.DialogSwipeView {
        CreateActionGroupView {
            id: view
            onCloseRequested: dialog.close()
        }
    }
}
