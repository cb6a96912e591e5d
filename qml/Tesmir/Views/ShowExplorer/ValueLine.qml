import QtQuick 2.15
import Corvalite 1.0 as C

// One read-only value of an object: its label, then the value as plain text.
C.Label {
    property string labelText
    property string valueText

    function vector(v) {
        return "{" + [v.x, v.y, v.z].map(value => value.toFixed(2)).join(", ") + "}"
    }

    width: parent ? parent.width : 0
    leftPadding: C.Style.largeSpacing
    rightPadding: C.Style.largeSpacing
    topPadding: C.Style.smallSpacing
    bottomPadding: C.Style.smallSpacing
    elide: Text.ElideRight
    textFormat: Text.PlainText
    text: labelText + " : " + valueText
}
