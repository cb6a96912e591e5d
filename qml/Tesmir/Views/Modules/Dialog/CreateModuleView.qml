import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Modules.ModuleInfo 1.0 as ModuleInfo

// Creates a module in two steps: choose its kind, then name it (the kind's name unless changed).
// A name another module of the show has is refused: two modules of one name would publish under
// one feedback address.
TC.DialogSwipeView {
    id: root

    property string moduleName
    property int moduleUid: 0
    property bool moduleIsBuiltIn: false
    readonly property bool nameInUse: _nameInUse(Stores.Show.modules, moduleName)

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
        if (nameInUse)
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

    // Names as the operator reads them: in any case, without blanks around them.
    function _nameInUse(modules, name) {
        const wanted = name.trim().toLowerCase()
        for (let row = 0; !!modules && row < modules.count; ++row) {
            const module = modules.getAtModelId(row)
            if (!!module && module.name.trim().toLowerCase() === wanted)
                return true
        }
        return false
    }

    function chooseModule(name, uid, builtIn) {
        moduleName = name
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
            error: root.nameInUse
            errorText: qsTr("Another module of the show has this name")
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
                enabled: !root.nameInUse
                onClicked: root.accept()
            }
        }
    }
}
