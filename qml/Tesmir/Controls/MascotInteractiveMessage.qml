import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// An empty-state message: the mascot beside (or above) a title, a caption and a button.
Item {
    id: root

    property string text
    property string caption
    property string action
    property url mascot: Tesmir.Mascot.doc
    property url iconSource
    // Side by side once the title fits beside the picture.
    readonly property bool horizontal: width > 300 && title.implicitWidth + grid.spacing + image.width < width

    signal clicked()

    width: 256
    implicitWidth: 256
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        width: root.width
        columns: root.horizontal ? 2 : 1
        spacing: C.Style.largeSpacing
        horizontalItemAlignment: Grid.AlignHCenter

        Image {
            id: image
            width: 112
            sourceSize.width: 112
            fillMode: Image.PreserveAspectFit
            source: root.mascot
        }

        Column {
            id: column

            readonly property int alignment: root.horizontal ? Text.AlignLeft : Text.AlignHCenter

            width: Math.floor(root.horizontal ? root.width - image.width - grid.spacing : root.width)

            C.LabelHeadline6 {
                id: title
                width: parent.width
                text: root.text
                horizontalAlignment: column.alignment
                elide: Text.ElideRight
                bottomPadding: C.Style.smallSpacing
            }

            C.LabelCaption {
                width: parent.width
                text: root.caption
                horizontalAlignment: column.alignment
                wrapMode: Text.WordWrap
                bottomPadding: C.Style.largeSpacing
            }

            C.RaisedButton {
                objectName: "actionButton"
                x: root.horizontal ? 0 : Math.floor((parent.width - width) / 2)
                text: root.action
                icon.source: root.iconSource
                onClicked: root.clicked()
            }
        }
    }
}
