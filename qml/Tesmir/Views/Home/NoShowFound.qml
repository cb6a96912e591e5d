import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

ColumnLayout {
    Image {
        Layout.alignment: Qt.AlignHCenter
        source: Tesmir.Mascot.search
        sourceSize.width: 112
        sourceSize.height: 112
    }
    C.LabelBody1 {
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("No Show found.")
    }
}
