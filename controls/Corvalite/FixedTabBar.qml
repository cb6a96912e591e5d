import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// Tabs made from a model, sharing the bar's width equally.
TabBar {
    id: bar

    property alias model: repeater.model
    property Component button: TabButton {
        readonly property var entry: typeof model.modelData === "object" && model.modelData !== null ? model.modelData : model

        width: bar.width / Math.max(1, repeater.count)
        text: entry.text || ""
        icon.source: entry.source || ""
        display: bar.display
        onPrimary: bar.onPrimary
        spacing: bar.spacing
    }
    property int display: T.AbstractButton.TextUnderIcon

    implicitWidth: width

    Repeater {
        id: repeater
        delegate: bar.button
    }
}
