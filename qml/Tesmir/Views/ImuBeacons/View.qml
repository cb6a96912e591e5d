import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas

// The IMU beacons of the show with their last readings; a beacon is deleted by an undoable erase.
Areas.View {
    id: view

    readonly property QtObject imuBeacons: Stores.Show.imuBeacons

    function vectorText(v) {
        return [v.x, v.y, v.z].map(value => value.toFixed(5)).join(", ")
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: C.Style.smallSpacing
            width: parent.width - 2 * C.Style.smallSpacing
            spacing: C.Style.smallSpacing

            Repeater {
                model: view.imuBeacons

                TC.InnerCard {
                    id: card

                    required property QtObject qtObject
                    readonly property var _readings: [
                        ["accelerometer : ", qtObject.accelerometer],
                        ["gravity : ", qtObject.gravity],
                        ["gyroscope : ", qtObject.gyroscope],
                        ["linearAcceleration : ", qtObject.linearAcceleration],
                        ["rotationVector : ", qtObject.rotationVector],
                    ]

                    objectName: "imuBeacon" + qtObject.uid
                    width: column.width
                    leftPadding: C.Style.largeSpacing
                    rightPadding: C.Style.largeSpacing
                    topPadding: C.Style.largeSpacing
                    bottomPadding: C.Style.smallSpacing

                    Column {
                        width: parent.width

                        C.Label {
                            objectName: "identifier"
                            text: "uid: " + card.qtObject.identifier
                            textFormat: Text.PlainText
                        }
                        Repeater {
                            model: card._readings

                            C.LabelCaption {
                                required property var modelData
                                objectName: "reading" + modelData[0].split(" ")[0]
                                text: modelData[0] + view.vectorText(modelData[1])
                            }
                        }
                        C.FlatButton {
                            objectName: "deleteImuBeacon"
                            anchors.right: parent.right
                            text: qsTr("Delete")
                            icon.source: C.Icons.trashCanOutline
                            topInset: 0
                            bottomInset: 0
                            leftInset: 0
                            rightInset: 0
                            onClicked: Actions.Creator.imuBeaconListErase(view.imuBeacons.path, card.qtObject.uid)
                        }
                    }
                }
            }
        }
    }
}
