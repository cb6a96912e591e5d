import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// One log line: time, day and category in a narrow column, the line beside it. The line can be
// selected and copied once the row has been pressed.
TC.ItemDelegate {
    id: row

    property string timestamp
    property string category
    property string day
    property bool showSeparator: true
    property color textColor: C.Style.colorTheme.primaryText

    readonly property bool _columnShown: timestamp !== "" || category !== "" || day !== ""
    readonly property font _logFont: C.Style.textTheme.monoBody || C.Style.textTheme.body2
    readonly property font _timestampFont: Qt.font({ family: font.family, pixelSize: 10,
                                                     weight: C.Style.textTheme.caption.weight })
    readonly property font _categoryFont: Qt.font({ family: font.family, pixelSize: 9,
                                                    weight: C.Style.textTheme.hint1.weight })
    property bool _selectable: false

    font: C.Style.textTheme.monoHint || C.Style.textTheme.hint1
    leftInset: 4
    rightInset: 4
    topInset: 0
    bottomInset: 0
    topPadding: 4
    bottomPadding: 4
    leftPadding: 8
    rightPadding: 8
    spacing: 8
    palette.highlight: C.Style.colorTheme.background8
    palette.highlightedText: C.Style.colorTheme.primaryText

    onPressed: _selectable = true
    onHoveredChanged: _selectable = false

    FontMetrics { id: logMetrics; font: row._logFont }
    FontMetrics { id: timestampMetrics; font: row._timestampFont }
    FontMetrics { id: categoryMetrics; font: row._categoryFont }

    contentItem: Item {
        implicitWidth: column.implicitWidth + 200
        implicitHeight: Math.max(column.implicitHeight, line.implicitHeight) + (row.showSeparator ? 1 : 0)

        Column {
            id: column
            readonly property real margin: Math.max(0, logMetrics.height
                - (row.timestamp !== "" ? timestampMetrics.height : categoryMetrics.height))

            visible: row._columnShown
            width: visible ? 12 * timestampMetrics.averageCharacterWidth : 0
            topPadding: margin
            bottomPadding: margin

            Text {
                objectName: "timestamp"
                width: column.width
                visible: text !== ""
                text: row.timestamp
                textFormat: Text.PlainText
                font: row._timestampFont
                color: row.palette.toolTipText
            }
            Text {
                objectName: "day"
                width: column.width
                visible: text !== ""
                text: row.day
                textFormat: Text.PlainText
                font: row._categoryFont
                color: row.palette.toolTipText
            }
            Text {
                objectName: "category"
                width: column.width
                visible: text !== ""
                text: row.category
                textFormat: Text.PlainText
                font: row._categoryFont
                color: row.palette.toolTipText
                elide: Text.ElideMiddle

                T.ToolTip.visible: categoryHover.hovered
                T.ToolTip.text: text

                HoverHandler { id: categoryHover }
            }
        }
        TextEdit {
            id: line
            objectName: "line"
            x: column.visible ? column.width + row.spacing : 0
            width: parent.width - x
            text: row.text
            textFormat: TextEdit.PlainText
            readOnly: true
            wrapMode: TextEdit.Wrap
            selectByMouse: row._selectable
            font: row._logFont
            color: row.textColor
            selectionColor: row.palette.highlight
            selectedTextColor: row.palette.highlightedText
        }
    }

    background: Item {
        implicitWidth: 200
        implicitHeight: 10

        Rectangle {
            objectName: "separator"
            visible: row.showSeparator
            width: parent.width
            height: 1
            anchors.bottom: parent.bottom
            color: C.Style.colorTheme.background16
        }
    }
}
