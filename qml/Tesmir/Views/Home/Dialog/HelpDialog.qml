import QtQuick 2.15
import Tesmir.Controls 1.0 as TC

TC.SwipeViewDialog {
    id: dialog

    onAboutToShow: view.currentIndex = 0

    TC.DialogSwipeView {
        id: view

        HelpDialogLayout {
            onDone: dialog.close()
            onRejected: dialog.close()
            onQuitClicked: dialog.close()
        }
    }
}
