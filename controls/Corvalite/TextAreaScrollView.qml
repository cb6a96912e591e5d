import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The scroll view of a scrollable text area: the vertical bar spans the text between the area's
// own top and bottom paddings; each bar lights up with the other.
T.ScrollView {
    id: control

    property real implicitTopPadding: 0
    property real implicitBottomPadding: 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    T.ScrollBar.vertical: TextAreaScrollBar {
        parent: control
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding + control.implicitTopPadding
        height: control.availableHeight - control.implicitTopPadding - control.implicitBottomPadding
        active: control.T.ScrollBar.horizontal.active
    }

    T.ScrollBar.horizontal: TextAreaScrollBar {
        parent: control
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
        active: control.T.ScrollBar.vertical.active
    }
}
