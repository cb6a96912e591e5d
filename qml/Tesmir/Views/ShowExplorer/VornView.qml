import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionAreas 1.0 as ActionAreas

// The Vorn page of the show explorer: where the tracking core is reached and how the link
// stands, then the action areas, each of which opens on the action-area page.
ObjectExplorerView {
    id: view

    readonly property QtObject vorn: Stores.Show.vorn

    function openActionArea(uid) {
        if (!showExplorerView)
            return
        Actions.Creator.setShowExplorerViewActionAreaUid(showExplorerView.path, uid)
        Actions.Creator.setShowExplorerViewCategory(showExplorerView.path, Tesmir.ShowExplorerCategory.ActionArea)
    }

    headerText: qsTr("Vorn")

    TC.FlickablePane {
        objectName: "vornPane"
        anchors.fill: parent

        Column {
            width: parent.width

            ExpandableCategory {
                objectName: "linkCategory"
                width: parent.width
                title: qsTr("Link")
                onClicked: expanded = !expanded

                delegate: Column {
                    readonly property QtObject vorn: view.vorn

                    PF.StringPropertyField {
                        objectName: "vornAddress"
                        width: parent.width
                        labelText: qsTr("Address")
                        value: vorn ? vorn.address : ""
                        onValueAccepted: Actions.Creator.setVornAddress(vorn.path, value)
                    }
                    PF.NumberPropertyField {
                        objectName: "vornPort"
                        width: parent.width
                        labelText: qsTr("Port")
                        from: 1
                        to: 65535
                        decimalCount: 0
                        value: vorn ? vorn.port : 0
                        onValueAccepted: Actions.Creator.setVornPort(vorn.path, Math.round(value))
                    }
                    PF.SwitchPropertyField {
                        objectName: "vornEnableUwbTags"
                        width: parent.width
                        labelText: qsTr("Send Ondrix Tags")
                        value: !!vorn && vorn.enableUwbTags
                        onValueAccepted: Actions.Creator.setVornEnableUwbTags(vorn.path, value)
                    }
                    TC.StatusBanner {
                        objectName: "vornConnection"
                        width: parent.width
                        level: vorn && vorn.connected ? Tesmir.MessageLevel.Info : Tesmir.MessageLevel.Error
                        text: !vorn ? "" : vorn.connected
                            ? (vorn.simulated ? qsTr("Connected, simulated") : qsTr("Connected"))
                            : qsTr("Disconnected")
                    }
                    TC.StatusBanner {
                        objectName: "vornSocketError"
                        width: parent.width
                        visible: !!vorn && vorn.socketError !== ""
                        level: Tesmir.MessageLevel.Warning
                        text: vorn ? vorn.socketError : ""
                    }
                }
            }

            ExpandableCategory {
                objectName: "actionAreasCategory"
                width: parent.width
                title: qsTr("Action Areas")
                onClicked: expanded = !expanded

                delegate: Column {
                    Repeater {
                        model: Stores.Show.actionAreas

                        ActionAreas.ActionAreaDelegate {
                            objectName: "openActionArea" + model.uid
                            width: parent ? parent.width : 0
                            actionArea: qtObject
                            onClicked: view.openActionArea(actionArea.uid)
                        }
                    }
                }
            }
        }
    }
}
