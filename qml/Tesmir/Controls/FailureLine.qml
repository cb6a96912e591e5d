import QtQuick 2.15
import Corvalite 1.0 as C

// Why an input fails: a red alert and the engine's own words, on at most two lines.
// It takes no room while nothing fails.
Row {
    id: root

    property string text

    visible: text !== ""
    spacing: 4

    C.Icon {
        objectName: "failureIcon"
        size: 16
        icon: C.Icons.alert
        color: C.Colors.red
    }
    C.LabelCaption {
        objectName: "failureText"
        width: root.width - x
        color: C.Style.colorTheme.errorText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.text
    }
}
