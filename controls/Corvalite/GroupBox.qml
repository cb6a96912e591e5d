import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtGraphicalEffects 1.15
import Corvalite 1.0 as Corvalite

// A titled frame. With `inlineTitle` the title sits on the frame's top line, which is cut where
// the title is; otherwise it heads a filled frame.
T.GroupBox {
    id: control

    property bool inlineTitle: false
    property color color: Corvalite.Style.backgroundColor
    property color borderColor: enabled ? Corvalite.Style.dividersColor() : Corvalite.Style.disabledDividersColor()
    readonly property real _titleHeight: label ? label.height : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        contentWidth + leftPadding + rightPadding, implicitLabelWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)

    spacing: Corvalite.Style.card.spacing
    horizontalPadding: Corvalite.Style.card.horizontalPadding
    verticalPadding: Corvalite.Style.card.verticalPadding
    topPadding: verticalPadding + (implicitLabelWidth > 0
        ? (inlineTitle ? _titleHeight / 2 : _titleHeight) + spacing : 0)
    font: Corvalite.Style.textTheme.overline

    label: Label {
        x: control.leftPadding + (control.inlineTitle ? control.verticalPadding : 0)
        width: control.availableWidth
        text: control.title
        font: control.font
        elide: Text.ElideRight
        enabled: control.enabled
    }

    background: Item {
        y: control.inlineTitle ? control._titleHeight / 2 : control.topPadding - control.bottomPadding
        width: parent.width
        height: parent.height - y

        Rectangle {
            id: frame
            anchors.fill: parent
            radius: Corvalite.Style.card.radius
            color: control.inlineTitle ? "transparent" : control.color
            border.width: 1
            border.color: control.borderColor
            visible: !control.inlineTitle
        }

        // The title's gap in the top line, cut out of the frame.
        Item {
            id: gap
            anchors.fill: parent
            visible: false

            Rectangle {
                x: control.leftPadding
                y: -height / 2
                width: control.label ? control.label.contentWidth + 2 * control.verticalPadding : 0
                height: control._titleHeight
            }
        }

        OpacityMask {
            anchors.fill: parent
            source: frame
            maskSource: gap
            invert: true
            visible: control.inlineTitle
        }
    }
}
