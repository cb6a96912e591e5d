import QtQuick 2.15
import Corvalite 1.0 as C

// A small title over a large value.
Column {
    property alias title: titleLabel.text
    property alias text: textLabel.text

    width: 160

    C.LabelCaption {
        id: titleLabel
        width: parent.width
        elide: Text.ElideRight
    }

    C.LabelHeadline6 {
        id: textLabel
        width: parent.width
        elide: Text.ElideRight
    }
}
