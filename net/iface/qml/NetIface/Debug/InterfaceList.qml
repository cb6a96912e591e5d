import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import NetIface 1.0 as NetIface

// The debug panel of an interface list: fetches the machine's interfaces with a chosen policy,
// and shows their addresses flat and each interface with its own.
C.DebugObject {
    id: root

    property NetIface.InterfaceList object: null

    title: object ? object.toString() : "InterfaceList null"
    content: Column {
        id: column

        property int policy: NetIface.FetchPolicy.Clear

        function policyName(policy) { return NetIface.FetchPolicy.toString(policy) }

        function fetch() {
            if (root.object.fetch(policy))
                C.SnackbarManager.show("Fetch interface with result : " + root.object.count)
            else
                C.SnackbarManager.show("Error : Fail to fetch interfaces")
        }

        function choosePolicy() {
            C.DialogManager.openRadioListView({
                context: column,
                title: qsTr("Select policy"),
                model: [NetIface.FetchPolicy.Clear, NetIface.FetchPolicy.Incremental, NetIface.FetchPolicy.IncrementalClear],
                currentIndex: policy,
                delegate: policyDelegate,
                standardButtons: T.Dialog.Cancel | T.Dialog.Yes,
                acceptedCallback: chosen => {
                    if (chosen < 0 || chosen > NetIface.FetchPolicy.IncrementalClear) {
                        C.SnackbarManager.show("Error :" + chosen + " doesn't have corresponding policy")
                        return
                    }
                    console.log("New policy is " + chosen + ":" + policyName(chosen))
                    policy = chosen
                }
            })
        }

        enabled: root.object !== null

        Component {
            id: policyDelegate
            C.RadioDialogDelegate {
                text: column.policyName(modelData)
                secondaryText: String(modelData)
            }
        }

        Row {
            C.FlatButton {
                text: "Fetch Local Interfaces"
                onClicked: column.fetch()
            }
            C.FlatButton {
                text: "fetch policy : " + column.policyName(column.policy)
                onClicked: column.choosePolicy()
            }
        }

        AddressModel {
            width: column.width
            object: addresses

            NetIface.AddressModelList {
                id: addresses
                interfaces: root.object
            }
        }

        Repeater {
            model: root.object
            Interface {
                width: column.width
                object: model.qtObject
            }
        }
    }
}
