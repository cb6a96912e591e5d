import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A separator line between tool buttons, padded widely across the line and narrowly along it.
T.ToolSeparator {
    id: control

    property bool highlighted: false
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property bool accentColorAuthorized: onPrimary && Corvalite.Style.preferAccentOnPrimary
    property alias foregroundColor: line.color
    property bool drawline: Corvalite.Style.debug.drawDebugButton

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: vertical ? Corvalite.Style.toolButton.separatorLargePadding
        : Corvalite.Style.toolButton.separatorSmallPadding
    verticalPadding: vertical ? Corvalite.Style.toolButton.separatorSmallPadding
        : Corvalite.Style.toolButton.separatorLargePadding

    contentItem: HorizontalLineSeparator {
        id: line
        implicitWidth: control.vertical ? 1 : Corvalite.Style.toolButton.separatorImplicitWidth
        implicitHeight: control.vertical ? Corvalite.Style.toolButton.separatorImplicitWidth : 1
        enabled: control.enabled
        highlighted: control.highlighted
        onPrimary: control.onPrimary
        colorReversed: control.colorReversed
        accentColorAuthorized: control.accentColorAuthorized
    }

    DebugRectangle {
        anchors.fill: parent
        visible: control.drawline
        border.color: "pink"
    }
}
