import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// Tabs made from a model, a fixed share of the bar wide within bounds, scrolled when they do not
// fit; a leading padding sets them off the edge.
TabBar {
    id: bar

    property alias model: repeater.model
    property int display: T.AbstractButton.TextOnly
    property int minWidth: Corvalite.Style.tabBar.minTabWidth
    property int maxWidth: Corvalite.Style.tabBar.maxTabWidth
    property int maxElement: 5

    implicitWidth: width
    leftPadding: mirrored ? 0 : Corvalite.Style.tabBar.minLeftWidth
    rightPadding: mirrored ? Corvalite.Style.tabBar.minLeftWidth : 0

    Repeater {
        id: repeater

        TabButton {
            readonly property var entry: typeof model.modelData === "object" && model.modelData !== null ? model.modelData : model

            width: Math.max(bar.minWidth, Math.min(bar.maxWidth, bar.width / bar.maxElement))
            text: entry.text || ""
            icon.source: entry.source || ""
            display: bar.display
            onPrimary: bar.onPrimary
        }
    }
}
