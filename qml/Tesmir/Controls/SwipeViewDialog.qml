import QtQuick 2.15
import QtQml 2.15
import QtQuick.Templates 2.15 as T

// A dialog around a page container (usually a DialogSwipeView), at most 400 px wide, whose height
// follows the current page smoothly.
Dialog {
    id: dialog

    default property Item swipeView
    readonly property Item _overlay: T.Overlay.overlay

    Behavior on implicitHeight { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

    Item {
        id: container
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        implicitHeight: dialog.swipeView ? dialog.swipeView.implicitHeight : 0
        implicitWidth: Math.min(400, (dialog._overlay ? dialog._overlay.width : 100) - dialog.leftPadding - dialog.rightPadding)
    }

    Binding {
        target: dialog.swipeView
        property: "parent"
        value: container
        when: dialog.swipeView !== null
        restoreMode: Binding.RestoreBindingOrValue
    }

    Binding {
        target: dialog.swipeView
        property: "anchors.fill"
        value: container
        // Anchors take an item's parent or sibling only: once moved.
        when: dialog.swipeView !== null && dialog.swipeView.parent === container
        restoreMode: Binding.RestoreBindingOrValue
    }
}
