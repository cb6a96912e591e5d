import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A short text on a dark (light) label placed at one of seventeen positions around its parent.
T.ToolTip {
    id: control

    property int position: Corvalite.Style.Position.Top
    property real backgroundRadius: Corvalite.Style.toolTip.radius
    readonly property point _place: _placeAt(position, parent ? parent.width : 0, parent ? parent.height : 0,
        width, height)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    x: parent ? _place.x : 0
    y: parent ? _place.y : 0
    font: Corvalite.Style.dense ? Corvalite.Style.textTheme.caption : Corvalite.Style.textTheme.body2
    margins: 12
    horizontalPadding: Corvalite.Style.toolTip.padding
    verticalPadding: 0
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    // Where the tip goes for `position` around a parent of W by H, the tip being w by h.
    function _placeAt(position, W, H, w, h) {
        const m = margins / 2
        switch (position) {
        case Corvalite.Style.Position.TopLeft: return Qt.point(-w - m, -h - m)
        case Corvalite.Style.Position.TopStart: return Qt.point(0, -h - m)
        case Corvalite.Style.Position.Top: return Qt.point((W - w) / 2, -h - m)
        case Corvalite.Style.Position.TopEnd: return Qt.point(W - w, -h - m)
        case Corvalite.Style.Position.TopRight: return Qt.point(W + m, -h - m)
        case Corvalite.Style.Position.RightStart: return Qt.point(W + m, 0)
        case Corvalite.Style.Position.Right: return Qt.point(W + m, (H - h) / 2)
        case Corvalite.Style.Position.RightEnd: return Qt.point(W + m, H - h)
        case Corvalite.Style.Position.BottomRight: return Qt.point(W + m, H + m)
        case Corvalite.Style.Position.BottomEnd: return Qt.point(W - w, H + m)
        case Corvalite.Style.Position.Bottom: return Qt.point((W - w) / 2, H + m)
        case Corvalite.Style.Position.BottomStart: return Qt.point(0, H + m)
        case Corvalite.Style.Position.BottomLeft: return Qt.point(-w - m, H + m)
        case Corvalite.Style.Position.LeftEnd: return Qt.point(-w - m, H - h)
        case Corvalite.Style.Position.Left: return Qt.point(-w - m, (H - h) / 2)
        case Corvalite.Style.Position.LeftStart: return Qt.point(-w - m, 0)
        case Corvalite.Style.Position.Center: return Qt.point((W - w) / 2, (H - h) / 2)
        }
        console.warn("Unknown Position : " + position)
        return Qt.point(0, -h - m)
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; easing.type: Easing.OutQuad; duration: 100 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; easing.type: Easing.InQuad; duration: 200 }
    }

    contentItem: Label {
        text: control.text
        font: control.font
        color: Corvalite.Style.snackbarTextColor()
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitHeight: Corvalite.Style.toolTip.implicitHeight
        color: Corvalite.Style.snackbarColor()
        opacity: Corvalite.Style.toolTip.opacity
        radius: control.backgroundRadius
    }
}
