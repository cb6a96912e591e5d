import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// Tabs made from a model at their natural widths, the bar as wide as they are.
TabBar {
    id: bar

    property alias model: repeater.model
    property int display: T.AbstractButton.TextBesideIcon

    width: implicitWidth

    Repeater {
        id: repeater

        TabButton {
            readonly property var entry: typeof model.modelData === "object" && model.modelData !== null ? model.modelData : model

            width: implicitWidth
            text: entry.text || ""
            icon.source: entry.source || ""
            display: bar.display
            onPrimary: bar.onPrimary
        }
    }
}
