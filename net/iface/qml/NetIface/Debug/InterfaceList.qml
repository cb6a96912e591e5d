import QtQuick 2.15
import DebugView 1.0
import NetIface 1.0 as NetIface

// The debug panel of an interface list: fetches the machine's interfaces with a chosen policy,
// and shows their addresses flat and each interface with its own.
DebugFrame {
    id: root

    property NetIface.InterfaceList object: null

    title: object ? object.toString() : "InterfaceList null"
    content: Component {
        Column {
            id: content

            property int policy: NetIface.FetchPolicy.Clear

            function policyName(policy) { return NetIface.FetchPolicy.toString(policy) }

            enabled: root.object !== null

            Row {
                ValueButton {
                    text: "Fetch Local Interfaces"
                    onClicked: {
                        if (root.object.fetch(content.policy))
                            DebugDialogs.showMessage(this, "Fetch interface with result : " + root.object.count)
                        else
                            DebugDialogs.showMessage(this, "Error : Fail to fetch interfaces")
                    }
                }
                ValueButton {
                    label: "fetch policy"
                    value: content.policyName(content.policy)
                    onClicked: DebugDialogs.openChoice(this, {
                        title: qsTr("Select policy"),
                        model: [0, 1, 2].map(function(policy) { return content.policyName(policy) + " : " + policy }),
                        currentIndex: content.policy,
                        acceptedCallback: function(policy) {
                            console.log("New policy is " + policy + ":" + content.policyName(policy))
                            content.policy = policy
                        }
                    })
                }
            }

            AddressModel {
                width: content.width
                object: addresses

                NetIface.AddressModelList {
                    id: addresses
                    interfaces: root.object
                }
            }

            Repeater {
                model: root.object
                Interface {
                    width: content.width
                    object: model.qtObject
                }
            }
        }
    }
}
