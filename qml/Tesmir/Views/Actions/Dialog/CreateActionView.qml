import QtQuick 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2 as SFPM
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionScript.Info 1.0 as Info

// Creates an action in two steps: choose its script (searched by name, category or description,
// listed by category), then name it. The action takes the uid after the largest of its list and
// is selected, with its group, on every page: one undo step.
TC.DialogSwipeView {
    id: root

    // The QML path of the action list the action goes into.
    property var actionsPath: null
    property string actionName
    property string actionDescription
    property int scriptUid: 0
    property bool scriptBuiltIn: false
    property string searchText
    readonly property alias scriptList: scriptList

    signal closeRequested()

    state: "actionSelection"
    states: [
        State { name: "actionSelection"; PropertyChanges { target: root; currentIndex: 0 } },
        State {
            name: "actionCustomization"
            PropertyChanges { target: root; currentIndex: 1 }
            // After the page change, which hands the focus to the page.
            StateChangeScript {
                script: {
                    nameField.forceActiveFocus()
                    nameField.selectAll()
                }
            }
        }
    ]

    function reset() {
        state = "actionSelection"
        actionName = ""
        actionDescription = ""
        scriptUid = 0
        scriptBuiltIn = false
        searchText = ""
        searchField.clear()
        scriptList.positionViewAtBeginning()
    }

    function chooseScript(name, description, uid, builtIn) {
        actionName = name
        actionDescription = description
        scriptUid = uid
        scriptBuiltIn = builtIn
        state = "actionCustomization"
    }

    // The group whose action list the path names.
    function _groupOf(actions) {
        const groups = Stores.Show.actionGroups
        for (let row = 0; row < groups.count; ++row) {
            const group = groups.getAtModelId(row)
            if (group.actions === actions)
                return group
        }
        return null
    }

    function create() {
        const group = actionsPath ? _groupOf(Stores.Show.getObject(actionsPath)) : null
        if (!group)
            return
        Actions.Creator.createListItem(actionsPath, Tesmir.ShowUserController.AfterLargestUid, {
            name: actionName,
            description: actionDescription,
            scriptUid: scriptUid,
            scriptBuiltIn: scriptBuiltIn
        }, "selectActionOnEveryPage", group.path)
        closeRequested()
    }

    // The scripts whose name, category or description holds the typed text, by category.
    readonly property SFPM.SortFilterProxyModel scripts: SFPM.SortFilterProxyModel {
        sourceModel: Stores.Show.actionScripts
        filters: SFPM.AnyOf {
            SFPM.RegExpFilter {
                roleName: "name"
                pattern: root.searchText
                caseSensitivity: Qt.CaseInsensitive
                syntax: SFPM.RegExpFilter.FixedString
            }
            SFPM.RegExpFilter {
                roleName: "category"
                pattern: root.searchText
                caseSensitivity: Qt.CaseInsensitive
                syntax: SFPM.RegExpFilter.FixedString
            }
            SFPM.RegExpFilter {
                roleName: "description"
                pattern: root.searchText
                caseSensitivity: Qt.CaseInsensitive
                syntax: SFPM.RegExpFilter.FixedString
            }
        }
        sorters: SFPM.StringSorter { roleName: "category"; numericMode: true }
    }

    // Not a layout: a list that a layout sizes in steps makes its rows wrap their captions anew
    // while they lay out.
    Column {
        TC.DialogTitleHeader {
            width: parent.width
            text: qsTr("Create Action")
            onQuitClicked: root.closeRequested()
        }
        C.LabelBody2 {
            width: parent.width
            padding: C.Style.largeSpacing
            wrapMode: Text.WordWrap
            text: qsTr("Action add interaction, reaction to your show.") + "\n"
                  + qsTr("Select a script that will define your action")
        }
        TC.SearchTextField {
            id: searchField
            objectName: "searchScriptField"
            width: parent.width
            placeholderText: qsTr("Search Name or Category ...")
            onTextEdited: {
                root.searchText = text
                refocus.restart()
            }

            Timer {
                id: refocus
                interval: 100
                onTriggered: {
                    if (root.state === "actionSelection")
                        searchField.forceActiveFocus()
                }
            }
        }
        Info.ListView {
            id: scriptList
            objectName: "scriptList"
            width: parent.width
            height: Math.min(contentHeight, 320)
            model: root.scripts
            section.property: "category"
            section.delegate: C.LabelOverline {
                required property string section
                leftPadding: C.Style.largeSpacing
                topPadding: C.Style.smallSpacing
                text: section
            }
            onActionScriptClicked: (name, description, uid, builtIn) => root.chooseScript(name, description, uid, builtIn)
        }
        TC.DialogButtonBox {
            width: parent.width

            TC.DialogRejectButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: root.closeRequested()
            }
        }
    }

    ColumnLayout {
        spacing: 0

        TC.DialogTitleHeader {
            Layout.fillWidth: true
            text: qsTr("Customize your action")
            onQuitClicked: root.closeRequested()
        }
        C.LabelBody2 {
            Layout.fillWidth: true
            Layout.margins: C.Style.largeSpacing
            wrapMode: Text.WordWrap
            text: qsTr("Give your action a unique name to help you identify it.")
        }
        C.TextField {
            id: nameField
            objectName: "actionName"
            Layout.fillWidth: true
            Layout.leftMargin: C.Style.largeSpacing
            Layout.rightMargin: C.Style.largeSpacing
            title: qsTr("Name")
            text: root.actionName
            onTextEdited: root.actionName = text
            onAccepted: descriptionField.forceActiveFocus()
        }
        C.TextField {
            id: descriptionField
            objectName: "actionDescription"
            Layout.fillWidth: true
            Layout.leftMargin: C.Style.largeSpacing
            Layout.rightMargin: C.Style.largeSpacing
            title: qsTr("Description")
            text: root.actionDescription
            onTextEdited: root.actionDescription = text
            onAccepted: root.create()
        }
        TC.DialogButtonBox {
            Layout.fillWidth: true

            TC.DialogRejectButton {
                objectName: "backButton"
                text: qsTr("Back")
                onClicked: root.state = "actionSelection"
            }
            TC.DialogAcceptButton {
                objectName: "createButton"
                text: qsTr("Create")
                onClicked: root.create()
            }
        }
    }
}
