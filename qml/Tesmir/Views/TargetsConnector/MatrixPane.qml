import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// The patch matrix of a target on an area card, outlined in red while the target follows a
// tracker that is lost (unless its UWB tags or its manual mode carry it).
T.Pane {
    id: root

    property Tesmir.Target target: null
    readonly property bool trackerLost: !!target && !target.tagEnabled && !target.manual && !!matrix.tracker
                                        && matrix.tracker.validity < 0.5

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 2

    background: Rectangle {
        objectName: "matrixBackground"
        color: Stores.Theme.areaCardColor
        radius: Stores.Theme.areaRadius
        border.width: 2
        border.color: root.trackerLost ? C.Colors.red : "transparent"
    }

    contentItem: Matrix {
        id: matrix
        target: root.target
    }
}
