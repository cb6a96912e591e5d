import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Views.Developer 1.0 as Developer

Developer.Delegate {
    id: panel

    title: "UserPage"
    expanded: true
    delegate: Column {
        Repeater {
            model: panel.object ? [`name: ${panel.object.name}`, `color: ${panel.object.color}`,
                                   `icon: ${panel.object.iconThumbnail}`] : []

            C.LabelCaption {
                required property string modelData

                leftPadding: 24
                text: modelData
                textFormat: Text.PlainText
            }
        }
    }
}
