import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions

// Asks a user name and a password. The password leaves this page only inside the login action.
C.Page {
    id: root

    function login() {
        Actions.Creator.login(userField.text, passwordField.text)
    }

    C.Card {
        anchors.centerIn: parent
        width: 300
        padding: 16
        // The card is a focus scope: the user field has the keys as the page opens.
        focus: true

        ColumnLayout {
            width: parent.width

            C.LabelHeadline5 {
                text: qsTr("Welcome")
            }

            C.TextField {
                id: userField
                objectName: "loginUser"
                Layout.fillWidth: true
                title: qsTr("User")
                leadingIconSource: C.Icons.account
                focus: true
                onAccepted: root.login()
            }

            C.TextField {
                id: passwordField
                objectName: "loginPassword"
                Layout.fillWidth: true
                title: qsTr("Password")
                leadingIconSource: C.Icons.lock
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData
                trailingContent: Component {
                    C.TextFieldPasswordButton {
                        textField: passwordField
                    }
                }
                onAccepted: root.login()
            }

            Item {
                implicitHeight: 16
            }

            C.RaisedButton {
                objectName: "loginButton"
                Layout.alignment: Qt.AlignRight
                text: qsTr("Login")
                icon.source: C.Icons.login
                enabled: userField.text !== ""
                onClicked: root.login()
            }
        }
    }
}
