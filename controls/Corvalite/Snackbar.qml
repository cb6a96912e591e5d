import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A message on a dark (light) bar with an optional action button; an error message shows in the
// error colour. A message is read whole: a long one (a path, a reason) widens the bar up to its
// maximum width, then wraps over as many lines as it takes.
Pane {
    id: control

    property string text
    property alias action: button.text
    property bool expandable: false
    property bool error: false
    property bool drawline: Corvalite.Style.debug.drawDebugDelegate
    // The height the bar may take: only a text too long for it gives way, at its end.
    property real maximumHeight: Infinity
    readonly property bool _twoLines: label.lineCount > 1
    // The bar's width with the text on one line, beside the action.
    readonly property real _oneLineWidth: label.anchors.leftMargin + Math.ceil(label.implicitWidth) + label.anchors.rightMargin
        + (button.visible ? button.implicitWidth + button.anchors.rightMargin : 0)

    signal actionPressed()

    implicitWidth: !expandable
        ? Math.min(Math.max(Corvalite.Style.snackbar.implicitWidth, _oneLineWidth), Corvalite.Style.snackbar.maximumWidth)
        : Math.max(Corvalite.Style.snackbar.implicitWidth, label.implicitWidth + button.implicitWidth
            + (button.visible ? 3 : 2) * Corvalite.Style.card.horizontalPadding)
    implicitHeight: label.lineCount > 2 ? label.implicitHeight + 2 * Corvalite.Style.card.horizontalPadding
        : _twoLines ? Corvalite.Style.snackbar.implicitHeight2 : Corvalite.Style.snackbar.implicitHeight
    padding: 0
    elevation: Corvalite.Style.snackbar.elevation
    radius: Corvalite.Style.snackbar.radius
    color: error ? Corvalite.Style.errorColor : Corvalite.Style.snackbarColor()

    Label {
        id: label
        objectName: "snackbarText"
        anchors.left: parent.left
        anchors.leftMargin: Corvalite.Style.card.horizontalPadding
        anchors.right: button.visible ? button.left : parent.right
        anchors.rightMargin: button.visible ? Corvalite.Style.card.horizontalPadding : Corvalite.Style.card.verticalPadding
        anchors.verticalCenter: parent.verticalCenter
        // Messages name files and shows: markup in them is shown, not applied.
        text: control.text
        textFormat: Text.PlainText
        color: control.error ? Corvalite.Style.primaryTextColorDark : Corvalite.Style.snackbarTextColor()
        // A path is broken inside a word where it must; the lines end where the bar's maximum
        // height does.
        maximumLineCount: control.expandable ? 1 : !isFinite(control.maximumHeight) ? undefined
            : Math.max(1, Math.floor((control.maximumHeight - 2 * Corvalite.Style.card.horizontalPadding) / metrics.lineSpacing))
        wrapMode: control.expandable ? Text.NoWrap : Text.WrapAtWordBoundaryOrAnywhere
        elide: control.mirrored ? Text.ElideLeft : Text.ElideRight

        DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "red" }
    }

    FontMetrics {
        id: metrics
        font: label.font
    }

    FlatButton {
        id: button
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: control._twoLines ? height / 6 : 0
        visible: text !== ""
        onPrimary: true
        // On the error colour the accent does not read: the action takes the label's colour.
        foregroundColor: control.error ? label.color : palette.highlight
        rippleColor: Corvalite.Style.snackbarRippleColor()
        onPressed: control.actionPressed()
    }

    DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "pink" }
}
