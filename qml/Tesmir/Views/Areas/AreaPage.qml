import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views 1.0 as Views

// The pane inside an area: a 48-pixel header and the view the factory gives for the area's view
// id below it. In edit mode the header holds the merge and split buttons that start the layout
// gestures and the view picker. A view may fill a left panel (pinned beside the view, or a drawer
// over it; its opened state is kept in the area) and a right panel (a drawer, never kept).
TC.Pane {
    id: root

    property Tesmir.Area area: null
    property bool areaControlsEnabled: true
    readonly property bool rightPanelEnabled: !!_view && _view.rightPanelEnabled === true
    property alias sourceComponent: viewLoader.sourceComponent
    readonly property bool leftPanelItemEnabled: !!_view && !!_view.leftPanelItem
    readonly property string areaRole: "area"
    readonly property bool _editMode: Stores.Station.editAreaEnabled
    readonly property int _viewId: area ? area.viewId : 0
    readonly property Item _view: viewLoader.item
    readonly property bool _leftPanelPinnedOpen: !!area && area.leftPanelOpened && !leftPanel.interactive
    readonly property bool _editsPermitted: !!Tesmir.Application.show && Tesmir.Application.show.admin
    // A pinned left panel pushes the header and the view aside; a drawer slides the view a little.
    readonly property real _leftOffset: leftPanelItemEnabled && !leftPanel.interactive
        ? leftDrawer.width * leftPanel.position : 0
    readonly property real _leftSlide: leftPanelItemEnabled && leftPanel.interactive
        ? 0.33 * leftDrawer.width * leftPanel.position : 0

    signal splitButtonPressed()
    signal splitButtonReleased()
    signal mergeButtonPressed()
    signal mergeButtonReleased()

    palette.base: Stores.Theme.areaViewColor

    // Hands the area to an item that has an "area" property.
    function _injectArea(item) {
        if (item && areaRole in item)
            item[areaRole] = Qt.binding(function() { return root.area })
    }

    // The opened state the operator gives the left panel, kept in the area outside edit mode.
    function _recordLeftPanel(opened) {
        if (area && !_editMode && leftPanelItemEnabled && area.leftPanelOpened !== opened)
            Actions.Creator.setAreaLeftPanelOpened(area.path, opened)
    }

    function _followLeftPanelState() {
        if (!area || !leftPanelItemEnabled || _editMode)
            return
        if (area.leftPanelOpened)
            leftPanel.open()
        else
            leftPanel.close()
    }

    on_EditModeChanged: {
        if (_editMode)
            leftPanel.close()
        else
            _followLeftPanelState()
    }
    onRightPanelEnabledChanged: {
        if (!rightPanelEnabled)
            rightPanel.close()
    }

    Connections {
        target: root.area
        function onLeftPanelOpenedChanged() { root._followLeftPanelState() }
    }

    Views.Factory {
        id: factory
        viewId: root._viewId
    }

    Item {
        id: header
        objectName: "areaHeader"
        x: root._leftOffset
        width: parent.width - x
        height: 48

        Row {
            id: editControls
            objectName: "editControls"
            visible: root._editMode
            height: parent.height

            AreaButton {
                id: mergeButton
                objectName: "mergeButton"
                icon.source: C.Icons.callMerge
                iconRotation: -45
                enabled: root.areaControlsEnabled
                readonly property bool reporting: pressed || hovered
                onReportingChanged: reporting ? root.mergeButtonPressed() : root.mergeButtonReleased()
            }
            AreaButton {
                id: splitButton
                objectName: "splitButton"
                icon.source: C.Icons.callSplit
                iconRotation: 135
                enabled: root.areaControlsEnabled && (Stores.Theme.isAreaSplitHorizontalAllow(root.area)
                    || Stores.Theme.isAreaSplitVerticalAllow(root.area))
                readonly property bool reporting: pressed || hovered
                onReportingChanged: reporting ? root.splitButtonPressed() : root.splitButtonReleased()
            }
            C.VerticalLineSeparator {
                height: header.height / 2
                anchors.verticalCenter: parent.verticalCenter
            }
            C.SquareButton {
                id: pickerButton
                objectName: "viewPickerButton"
                readonly property url catalogueIcon: Stores.ViewDescriptions.getIcon(root._viewId)
                icon.source: catalogueIcon.toString() !== "" ? catalogueIcon : C.Icons.alertCircleOutline
                icon.color: catalogueIcon.toString() !== "" ? foregroundColor : C.Colors.red
                enabled: root.areaControlsEnabled
                T.ToolTip.visible: hovered || down
                T.ToolTip.delay: 200
                T.ToolTip.text: qsTr("Pick View")
                onClicked: Actions.Creator.areaPickViewId(root.area.path)
            }
        }
        C.SquareButton {
            id: leftPanelButton
            objectName: "leftPanelButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root._editMode && root.leftPanelItemEnabled && !root._leftPanelPinnedOpen
            enabled: root._editsPermitted
            icon.source: C.Icons.menu
            // A button hidden under the pointer stays hovered: its tip would stay open and take
            // Escape from the layout gestures.
            T.ToolTip.visible: hovered && visible
            T.ToolTip.text: qsTr("Open Left Panel")
            onClicked: leftPanel.position > 0 ? leftPanel.close() : leftPanel.open()
        }
        Loader {
            objectName: "viewHeader"
            anchors.left: leftPanelButton.visible ? leftPanelButton.right : parent.left
            anchors.right: parent.right
            height: parent.height
            active: !root._editMode && !!root._view && !!root._view.header
            sourceComponent: active ? root._view.header : null
            onLoaded: root._injectArea(item)
        }
        C.SquareButton {
            objectName: "rightPanelButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root._editMode && root.rightPanelEnabled
            icon.source: root.rightPanelEnabled ? root._view.rightPanelIcon : ""
            onClicked: rightPanel.open()
        }
    }
    Loader {
        id: viewLoader
        objectName: "viewLoader"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 1 + root._leftOffset
        anchors.rightMargin: 1
        transform: Translate { x: root._leftSlide }
        enabled: !root._editMode
        sourceComponent: factory.delegate
        onLoaded: {
            root._injectArea(item)
            // A panel kept open shows at once, without sliding in.
            if (root.area && root.area.leftPanelOpened && !root._editMode && root.leftPanelItemEnabled)
                leftPanel.position = 1
        }
    }

    Rectangle {
        objectName: "panelOverlay"
        anchors.fill: parent
        color: C.Style.overlayColor
        opacity: (leftPanel.interactive && leftPanel.position > 0) || rightPanel.position > 0 ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    TC.SidePanel {
        id: leftPanel
        objectName: "leftPanel"
        anchors.fill: parent
        visible: root.leftPanelItemEnabled
        edge: Qt.LeftEdge
        dragMargin: 24
        dragMarginTopPadding: header.height
        interactive: !!root.area && root.area.leftPanelInteractive && rightPanel.position === 0
        onOpened: root._recordLeftPanel(true)
        onClosed: root._recordLeftPanel(false)

        drawer: Rectangle {
            id: leftDrawer
            objectName: "leftDrawer"
            width: Math.min(leftContent.implicitWidth, root.width)
            height: leftPanel.height
            color: C.Style.colorTheme.navDrawer

            C.LabelHeadline6 {
                objectName: "leftPanelTitle"
                anchors.left: parent.left
                anchors.leftMargin: C.Style.largeSpacing
                anchors.right: leftPanelTools.left
                height: header.height
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: Stores.ViewDescriptions.getName(root._viewId)
            }
            Row {
                id: leftPanelTools
                anchors.right: parent.right
                height: header.height

                C.SquareButton {
                    objectName: "pinButton"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: root._editsPermitted
                    icon.source: leftPanel.interactive ? C.Icons.pinOffOutline : C.Icons.pinOutline
                    T.ToolTip.visible: hovered && visible
                    T.ToolTip.text: leftPanel.interactive ? qsTr("Always Show Panel") : qsTr("Interactive Panel")
                    onClicked: {
                        const interactive = !root.area.leftPanelInteractive
                        Actions.Creator.setAreaLeftPanelInteractive(root.area.path, interactive)
                        if (interactive)
                            leftPanel.close()
                    }
                }
                C.SquareButton {
                    objectName: "closeLeftPanel"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: root._editsPermitted
                    icon.source: C.Icons.close
                    T.ToolTip.visible: hovered && visible
                    T.ToolTip.text: qsTr("Close Panel")
                    onClicked: leftPanel.close()
                }
            }
            C.HorizontalLineSeparator {
                x: 8
                y: header.height
                width: parent.width - 16
            }
            Loader {
                id: leftContent
                y: header.height + 8
                width: parent.width
                height: parent.height - y
                sourceComponent: root.leftPanelItemEnabled ? root._view.leftPanelItem : null
                onLoaded: root._injectArea(item)
            }
        }
    }

    TC.SidePanel {
        id: rightPanel
        objectName: "rightPanel"
        anchors.fill: parent
        visible: root.rightPanelEnabled
        edge: Qt.RightEdge
        dragMargin: 24
        dragMarginTopPadding: header.height
        interactive: leftPanel.position === 0

        drawer: Rectangle {
            objectName: "rightDrawer"
            width: Math.min(320, root.width)
            height: rightPanel.height
            color: C.Style.colorTheme.navDrawer

            Rectangle {
                width: 1
                height: parent.height
                color: C.Style.colorTheme.disabledText
            }
            Flickable {
                anchors.fill: parent
                anchors.leftMargin: 1
                contentHeight: rightColumn.implicitHeight
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                T.ScrollIndicator.vertical: C.ScrollIndicator {}

                Column {
                    id: rightColumn
                    width: parent.width

                    Item {
                        width: parent.width
                        height: 56

                        C.LabelHeadline6 {
                            objectName: "rightPanelTitle"
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.right: closeRightPanel.left
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            text: root.rightPanelEnabled ? root._view.rightPanelTitle : ""
                        }
                        C.SquareButton {
                            id: closeRightPanel
                            objectName: "closeRightPanel"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            icon.source: C.Icons.close
                            onClicked: rightPanel.close()
                        }
                    }
                    Loader {
                        objectName: "rightPanelContent"
                        width: parent.width
                        sourceComponent: root.rightPanelEnabled ? root._view.rightPanelItem : null
                        onLoaded: root._injectArea(item)
                    }
                }
            }
        }
    }
}
