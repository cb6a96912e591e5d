import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A header over a body that opens and closes with an animation; the body is built when it opens
// and destroyed once it has closed.
Item {
    id: root

    property bool expanded: false
    property Component header
    property Component delegate
    property Animation animation: NumberAnimation {
        duration: root.expanded ? 250 : 200
        easing.type: Easing.OutQuart
    }
    // Animates changes of the body's own height too (they apply at once otherwise).
    property bool animationOnDelegateHeight: false
    readonly property Item headerItem: headerLoader.item
    readonly property Item delegateItem: bodyLoader.item

    function updateBodyHeight() {
        clipper.height = expanded && bodyLoader.item ? bodyLoader.item.height : 0
    }
    // Runs from the event loop once every binding that depends on `expanded` (such as the
    // animation's duration) has its new value.
    function followExpanded() {
        if (!expanded)
            destruction.restart()
        updateBodyHeight()
    }
    // Applies the body's height without animation, animating again from the next turn on.
    function jumpToBodyHeight() {
        heightAnimation.enabled = false
        updateBodyHeight()
        Qt.callLater(function() { heightAnimation.enabled = true })
    }

    implicitWidth: Corvalite.Style.delegate.implicitWidth
    implicitHeight: headerLoader.height + clipper.height

    onExpandedChanged: {
        if (expanded) {
            destruction.stop()
            bodyLoader.active = true
        }
        Qt.callLater(followExpanded)
    }
    Component.onCompleted: bodyLoader.active = expanded
    onDelegateChanged: {
        if (expanded)
            Qt.callLater(updateBodyHeight)
    }

    Loader {
        id: headerLoader
        width: root.width
        sourceComponent: root.header
    }

    Item {
        id: clipper
        y: headerLoader.height
        width: root.width
        height: 0
        clip: true

        Behavior on height {
            id: heightAnimation
            animation: root.animation
        }

        Loader {
            id: bodyLoader
            width: parent.width
            active: false
            sourceComponent: root.delegate
            onLoaded: root.jumpToBodyHeight()
        }

        Connections {
            target: bodyLoader.item
            function onHeightChanged() {
                if (root.animationOnDelegateHeight)
                    root.updateBodyHeight()
                else
                    root.jumpToBodyHeight()
            }
        }
    }

    Timer {
        id: destruction
        interval: root.animation.duration + 100
        onTriggered: bodyLoader.active = false
    }
}
