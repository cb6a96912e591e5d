import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// The mascot and a way out, for a page or a view this build does not know.
GridLayout {
    id: root

    signal clicked()

    property string buttonText: qsTr("Go Where it works!")

    columnSpacing: 24
    rowSpacing: 24

    Image {
        Layout.alignment: Qt.AlignHCenter
        source: Tesmir.Mascot.doc
        sourceSize.width: 112
        fillMode: Image.PreserveAspectFit
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignHCenter

        C.LabelHeadline6 {
            text: qsTr("Page not found")
        }
        C.LabelCaption {
            Layout.preferredWidth: 200
            wrapMode: Text.WordWrap
            text: qsTr("Oups it seems that the page you are looking for doesn't exist.")
        }
        C.FlatButton {
            objectName: "error404Button"
            Layout.alignment: Qt.AlignRight
            text: root.buttonText
            onClicked: root.clicked()
        }
    }
}
