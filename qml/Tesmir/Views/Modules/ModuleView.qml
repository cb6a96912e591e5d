import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionParam 1.0 as ActionParam

// The modules on the left; the selected module's status, settings and parameters on the right.
// Without a selected module, an invitation to create one.
Item {
    id: root

    property QtObject module: null
    property QtObject moduleView: null
    readonly property bool admin: !!Stores.Show.show && Stores.Show.show.admin
    readonly property bool moduleEnabled: !!module && module.enabled

    function _createModule() {
        Actions.Creator.showDialogCreateModule(Tesmir.View.screenUid)
    }

    ModuleListView {
        id: modules
        objectName: "moduleList"
        // What the settings' 256 leave, up to 256, and never less than a third of the view; a wide
        // view gives the names a quarter of its width.
        width: Math.max(78, Math.min(Math.max(root.width / 3, root.width - 256), Math.max(256, root.width / 4)))
        height: root.height
        moduleView: root.moduleView
        admin: root.admin
        createModuleVisible: !!root.module
    }

    TC.NavigationListView {
        id: settings
        objectName: "moduleSettings"

        // Until the operator scrolls it, the list starts at its header, which grows as its fields
        // lay out: left alone, the list would keep its first parameter at the top instead.
        property bool _keepStart: true

        // Later: moving makes the list lay out again, which must not start inside its own layout.
        function _toStart() {
            if (_keepStart)
                Qt.callLater(positionViewAtBeginning)
        }
        anchors.left: modules.right
        anchors.right: parent.right
        height: root.height
        visible: !!root.module
        enabled: root.admin
        clip: true
        model: root.module ? root.module.properties : null
        delegate: ActionParam.ParamDelegateChooser {}
        onMovementStarted: _keepStart = false
        onModelChanged: {
            _keepStart = true
            _toStart()
        }

        header: Column {
            width: ListView.view.width
            bottomPadding: C.Style.smallSpacing
            onHeightChanged: settings._toStart()

            TC.StatusBanner {
                objectName: "moduleStatus"
                width: parent.width
                text: !root.moduleEnabled ? qsTr("Module is disabled")
                    : root.module.infoMessage !== "" ? root.module.infoMessage : qsTr("Module is enabled")
                level: !root.moduleEnabled ? Tesmir.MessageLevel.Error : root.module.infoType
            }
            PF.NamePropertyField {
                objectName: "moduleName"
                width: parent.width
                maximumLength: Stores.Station.maximumNameLength
                value: root.module ? root.module.name : ""
                refusalOf: name => root.module ? Stores.Show.moduleNameRefusal(name, root.module.uid) : ""
                onValueAccepted: Actions.Creator.setModuleName(root.module.path, value)
            }
            PF.SwitchPropertyField {
                objectName: "moduleEnabled"
                width: parent.width
                labelText: qsTr("Enable Module")
                icon.source: C.Icons.power
                caption: root.moduleEnabled ? qsTr("Module is Active") : qsTr("Module is Inactive")
                value: root.moduleEnabled
                onValueAccepted: Actions.Creator.setModuleEnabled(root.module.path, value)
            }
            PF.CheckPropertyField {
                objectName: "moduleLogIncoming"
                width: parent.width
                labelText: qsTr("Log Incoming")
                icon.source: C.Icons.arrowBottomRight
                value: !!root.module && root.module.logIncoming
                onValueAccepted: Actions.Creator.setModuleLogIncoming(root.module.path, value)
            }
            PF.CheckPropertyField {
                objectName: "moduleLogOutgoing"
                width: parent.width
                labelText: qsTr("Log Outgoing")
                icon.source: C.Icons.arrowTopRight
                value: !!root.module && root.module.logOutgoing
                onValueAccepted: Actions.Creator.setModuleLogOutgoing(root.module.path, value)
            }
            Row {
                width: parent.width

                PF.TextPropertyField {
                    objectName: "moduleRx"
                    width: parent.width / 2
                    readOnly: true
                    labelText: qsTr("Rx")
                    valueText: root.module ? root.module.rxBytesPerSeconds.toFixed(0) : "0"
                }
                PF.TextPropertyField {
                    objectName: "moduleTx"
                    width: parent.width / 2
                    readOnly: true
                    labelText: qsTr("Tx")
                    valueText: root.module ? root.module.txBytesPerSeconds.toFixed(0) : "0"
                }
            }
        }
    }

    TC.MascotInteractiveMessage {
        objectName: "noModule"
        anchors.centerIn: settings
        width: Math.min(256, settings.width)
        visible: !root.module
        enabled: root.admin
        text: qsTr("No Module")
        caption: qsTr("Please create at least one Module.")
        action: qsTr("Create")
        mascot: Tesmir.Mascot.start
        iconSource: C.Icons.plusCircle
        onClicked: root._createModule()
    }
}
