import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Cameras 1.0 as Cameras

// The calibration of the show store's current device through its current camera, over the
// window: the same steps as the explorer's camera page.
TC.Dialog {
    id: dialog

    width: parent ? parent.width * 0.9 : 1200
    height: parent ? parent.height * 0.9 : 800

    contentItem: ColumnLayout {
        readonly property alias page: page

        function reloadPage() {
            page.reloadPage()
        }

        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: C.Style.smallSpacing

            C.LabelHeadline6 {
                Layout.fillWidth: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: {
                    const device = Stores.Show.currentDevice
                    const camera = Stores.Show.currentCamera
                    return qsTr("Calibration") + (device ? " : " + device.favoriteName : "")
                            + (camera ? " / " + camera.name : "")
                }
            }
            C.ToolButton {
                objectName: "closeCalibration"
                icon.source: C.Icons.close
                onClicked: dialog.close()
            }
        }

        Cameras.CalibrationPage {
            id: page
            objectName: "calibrationPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            device: Stores.Show.currentDevice
            camera: Stores.Show.currentCamera
        }
    }
}
