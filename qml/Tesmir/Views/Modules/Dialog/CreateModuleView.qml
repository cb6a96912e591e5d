import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Modules.ModuleInfo 1.0 as ModuleInfo

// Creates a module in two steps: choose its kind, then name it (the kind's name unless changed, or
// the next free one by its number when another module has it). A name is held to the
// controller's rule: one whose OSC form another module's name has is refused, since both would
// answer to one address, and so is a blank one, which has none. The rule is asked again at
// Create: a module made meanwhile may have taken the name.
TC.DialogSwipeView {
    id: root

    property string moduleName
    property int moduleUid: 0
    property bool moduleIsBuiltIn: false
    // Why the name may not be given, "" when it may: asked again at each edit, when a module comes
    // or goes, and at Create (a module renamed meanwhile).
    property int _asked: 0
    readonly property string refusal: {
        _asked
        if (Stores.Show.modules)
            Stores.Show.modules.count
        return Stores.Show.moduleNameRefusal(moduleName, 0)
    }

    signal accepted(string name, int uid, bool builtIn)
    signal rejected()

    state: "moduleSelection"
    states: [
        State { name: "moduleSelection"; PropertyChanges { target: root; currentIndex: 0 } },
        State {
            name: "moduleCustomization"
            PropertyChanges { target: root; currentIndex: 1 }
            // After the page change, which hands the focus to the page.
            StateChangeScript {
                script: {
                    nameField.forceActiveFocus()
                    nameField.selectAll()
                    // The offered name is checked at once, as if typed.
                    nameField.editedAtLeastOnce = true
                    nameField.submitInput()
                }
            }
        }
    ]

    function accept() {
        ++_asked
        if (refusal !== "")
            nameField.submitInput()
        else
            accepted(moduleName, moduleUid, moduleIsBuiltIn)
    }

    function resetState() {
        state = "moduleSelection"
        moduleName = ""
        moduleUid = 0
        moduleIsBuiltIn = false
        nameField.editedAtLeastOnce = false
        nameField.clearError()
    }

    function chooseModule(name, uid, builtIn) {
        moduleName = Stores.Show.freeModuleName(name)
        moduleUid = uid
        moduleIsBuiltIn = builtIn
        state = "moduleCustomization"
    }

    Column {
        TC.DialogTitleHeader {
            width: parent.width
            text: qsTr("Create Module")
            onQuitClicked: root.rejected()
        }
        C.LabelBody2 {
            width: parent.width
            padding: C.Style.largeSpacing
            wrapMode: Text.WordWrap
            text: "Modules enable input or output via different protocol.\n"
                  + "Select a module from the list to be able to customize it."
        }
        ModuleInfo.ModuleInfoListView {
            objectName: "moduleInfoList"
            width: parent.width
            height: implicitHeight
            onModuleClicked: (name, uid, builtIn) => root.chooseModule(name, uid, builtIn)
        }
        TC.DialogButtonBox {
            width: parent.width

            TC.DialogRejectButton {
                objectName: "cancelButton"
                text: "Cancel"
                onClicked: root.rejected()
            }
        }
    }

    ColumnLayout {
        spacing: 0

        TC.DialogTitleHeader {
            Layout.fillWidth: true
            text: qsTr("Customize your module")
            onQuitClicked: root.rejected()
        }
        C.LabelBody2 {
            Layout.fillWidth: true
            Layout.margins: C.Style.largeSpacing
            wrapMode: Text.WordWrap
            text: qsTr("Give your module a unique name to help you identify it.")
        }
        C.TextField {
            id: nameField
            objectName: "moduleName"
            Layout.fillWidth: true
            Layout.leftMargin: C.Style.largeSpacing
            Layout.rightMargin: C.Style.largeSpacing
            title: "Name"
            text: root.moduleName
            error: root.refusal !== ""
            errorText: root.refusal
            // The field keeps the first message while in error: a new reason replaces it.
            onErrorTextChanged: {
                if (errorState) {
                    clearError()
                    submitInput()
                }
            }
            onTextEdited: root.moduleName = text
            onAccepted: root.accept()
        }
        TC.DialogButtonBox {
            Layout.fillWidth: true

            TC.DialogRejectButton {
                objectName: "backButton"
                text: "Back"
                onClicked: root.state = "moduleSelection"
            }
            TC.DialogAcceptButton {
                objectName: "createButton"
                text: qsTr("Create")
                enabled: root.refusal === ""
                onClicked: root.accept()
            }
        }
    }
}
