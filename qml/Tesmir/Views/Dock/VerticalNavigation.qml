import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir 1.0 as TS
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Dock 1.0 as Dock

// The dock standing at a side: the session recording at the top, the page and system buttons in
// the middle, the tool buttons at the bottom.
C.ToolBar {
    id: bar

    property QtObject userScreen: null
    property int indicatorPosition: TS.Position.Bottom

    readonly property QtObject _recorder: Stores.Show.sessionRecorder
    readonly property bool _recording: Stores.Show.sessionRecorderRecording

    implicitWidth: column.implicitWidth - Stores.Theme.areaPadding / 2
    implicitHeight: column.implicitHeight + 2 * C.Style.card.horizontalPadding
    background: null

    ColumnLayout {
        id: column
        width: parent.width
        height: bar.height
        spacing: 0

        // The block takes the dock's width and no more: the recording's figures are wider than
        // the dock in the mono font, so they fill it and shrink to fit, and the button is
        // centred in it. The column is laid out at its implicit width, reaching past the bar into
        // the page's padding by the part the bar's width leaves out.
        ColumnLayout {
            Layout.topMargin: C.Style.largeSpacing
            Layout.bottomMargin: C.Style.smallSpacing
            Layout.rightMargin: Stores.Theme.areaPadding / 2
            Layout.fillWidth: true
            spacing: C.Style.smallSpacing

            Item {
                Layout.fillWidth: true
                implicitWidth: record.implicitWidth
                implicitHeight: record.implicitHeight

                C.FabButton {
                    id: record
                    objectName: "recordButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    enabledScale: false
                    enabled: TS.Show.sessionRecordEnabled
                    icon.source: bar._recording ? C.Icons.stop : C.Icons.record
                    foregroundColor: bar._recording ? C.Colors.red : C.Style.colorTheme.primaryText
                    backgroundColor: !enabled ? C.Style.buttonDisabledColor
                        : bar._recording ? C.Style.colorTheme.primaryText : C.Colors.red
                    onClicked: Creator.setSessionRecorderRecording(bar._recorder.path, !bar._recording)
                }
            }
            C.LabelCaption {
                objectName: "recordDuration"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.leftMargin: 2
                Layout.rightMargin: 2
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 6
                font: C.Style.textTheme.monoHint || C.Style.textTheme.hint1
                text: bar._recorder ? C.DateFormat.msToString(bar._recorder.duration) : ""
            }
            C.LabelCaption {
                objectName: "recordSize"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.leftMargin: 2
                Layout.rightMargin: 2
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 6
                font: C.Style.textTheme.monoHint || C.Style.textTheme.hint1
                text: bar._recorder ? C.DataFormat.formatBytes(bar._recorder.fileSize) : ""
            }
        }
        Item { Layout.fillHeight: true }
        Dock.PagesButtons {
            Layout.fillWidth: true
            userScreen: bar.userScreen
            indicatorPosition: bar.indicatorPosition
            rows: 8
        }
        C.HorizontalLineSeparator {
            implicitWidth: C.Style.smallSpacing
            Layout.fillWidth: true
            Layout.leftMargin: C.Style.largeSpacing
            Layout.rightMargin: C.Style.largeSpacing
        }
        Dock.SystemButtons {
            Layout.fillWidth: true
            indicatorPosition: bar.indicatorPosition
            rows: 8
        }
        Item { Layout.fillHeight: true }
        Dock.ToolButtons {
            Layout.alignment: Qt.AlignHCenter
            spacing: -4
            rows: 2
        }
    }
}
