import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A stack of pages that slide half a width and fade as they come and go.
T.StackView {
    id: control

    readonly property real _half: (mirrored ? -1 : 1) * width / 2

    component Slide: ParallelAnimation {
        property real fromX
        property real toX
        property real fromOpacity
        property real toOpacity

        NumberAnimation { property: "x"; from: fromX; to: toX; duration: 200; easing.type: Easing.OutCubic }
        NumberAnimation { property: "opacity"; from: fromOpacity; to: toOpacity; duration: 200; easing.type: Easing.OutCubic }
    }

    pushEnter: Transition { Slide { fromX: control._half; toX: 0; fromOpacity: 0; toOpacity: 1 } }
    pushExit: Transition { Slide { fromX: 0; toX: -control._half; fromOpacity: 1; toOpacity: 0 } }
    popEnter: Transition { Slide { fromX: -control._half; toX: 0; fromOpacity: 0; toOpacity: 1 } }
    popExit: Transition { Slide { fromX: 0; toX: control._half; fromOpacity: 1; toOpacity: 0 } }
    replaceEnter: Transition { Slide { fromX: control._half; toX: 0; fromOpacity: 0; toOpacity: 1 } }
    replaceExit: Transition { Slide { fromX: 0; toX: -control._half; fromOpacity: 1; toOpacity: 0 } }
}
