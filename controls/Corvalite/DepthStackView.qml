import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A stack of pages that zoom and fade as they come and go: a pushed page settles from slightly
// larger, the page it covers recedes.
T.StackView {
    id: control

    property real scaleRatio: 0.1
    property int duration: 200

    component Zoom: ParallelAnimation {
        property real fromScale
        property real toScale
        property real fromOpacity
        property real toOpacity

        NumberAnimation { property: "scale"; from: fromScale; to: toScale; duration: control.duration; easing.type: Easing.OutCubic }
        NumberAnimation { property: "opacity"; from: fromOpacity; to: toOpacity; duration: control.duration; easing.type: Easing.OutCubic }
    }

    pushEnter: Transition { Zoom { fromScale: 1 + control.scaleRatio; toScale: 1; fromOpacity: 0; toOpacity: 1 } }
    pushExit: Transition { Zoom { fromScale: 1; toScale: 1 - control.scaleRatio; fromOpacity: 1; toOpacity: 0 } }
    popEnter: Transition { Zoom { fromScale: 1 - control.scaleRatio; toScale: 1; fromOpacity: 0; toOpacity: 1 } }
    popExit: Transition { Zoom { fromScale: 1; toScale: 1 + control.scaleRatio; fromOpacity: 1; toOpacity: 0 } }
    replaceEnter: Transition { Zoom { fromScale: 1 + control.scaleRatio; toScale: 1; fromOpacity: 0; toOpacity: 1 } }
    replaceExit: Transition { Zoom { fromScale: 1; toScale: 1 - control.scaleRatio; fromOpacity: 1; toOpacity: 0 } }
}
