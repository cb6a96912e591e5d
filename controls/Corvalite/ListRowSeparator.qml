import QtQuick 2.15

// The divider along a list row's bottom edge. It shows when the row forces it, or with the row's
// `drawSeparator` under every row of a list view of more than one row but the last; with
// `bottomToTop`, in a list laid out bottom to top, under every row but the first.
ToolSeparator {
    property Item control
    // The row's place in its list view (-1 outside one).
    property int row: -1
    property bool bottomToTop: false
    readonly property ListView _view: control ? control.ListView.view : null
    readonly property bool shown: control !== null && (control.forceDrawSeparator || (control.drawSeparator
        && _view !== null && _view.count > 1 && row >= 0
        && (bottomToTop && _view.verticalLayoutDirection === ListView.BottomToTop ? row !== 0 : row !== _view.count - 1)))

    y: control ? control.height - height : 0
    width: control ? control.width : 0
    orientation: Qt.Horizontal
    verticalPadding: 0
    visible: shown
}
