import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The script's text in a monospaced area with a line-number gutter. An edit is saved 500 ms after
// the last keystroke, and only when the text then differs from the stored script: every save
// restarts each action that runs the script. An edit still waiting is saved before another script
// is shown and when the editor goes. The gutter marks the line of the live test's error.
Item {
    id: root
    objectName: "codeEditor"

    property QtObject actionScript: null
    // The live test of the script (a Tesmir.Action), or none.
    property QtObject debugAction: null
    readonly property alias text: textArea.text
    readonly property alias textArea: textArea
    readonly property alias saveTimer: saveTimer
    readonly property int lineCount: textArea.lineCount
    readonly property int characterCount: textArea.length
    // The line (from 1) the live test's error is on, 0 for none: line 0 counts as line 1.
    readonly property int errorLine: debugAction && debugAction.scriptErrorLineNumber >= 0
                                     ? Math.max(1, debugAction.scriptErrorLineNumber) : 0
    readonly property string errorText: debugAction ? debugAction.scriptErrorName + " : " + debugAction.scriptErrorMessage
                                                    : ""
    readonly property real lineHeight: textArea.lineCount > 0 ? textArea.contentHeight / textArea.lineCount
                                                              : metrics.lineSpacing
    readonly property real gutterWidth: Math.max(3, String(lineCount).length + 1) * metrics.maximumCharacterWidth + 24

    // The script whose text the area holds.
    property QtObject _shownScript: null
    readonly property string _storedScript: actionScript ? actionScript.script : ""

    function _stillListed(script) {
        return !!script && Stores.Show.actionScripts.get(script.uid) === script
    }

    function save() {
        saveTimer.stop()
        const script = _shownScript
        if (_stillListed(script) && textArea.text !== script.script)
            Actions.Creator.setActionScriptScript(script.path, textArea.text)
    }

    function _show() {
        if (saveTimer.running)
            save()
        _shownScript = actionScript
        _replaceText(_storedScript)
    }

    // Another station's edit, or an undo, reaches an editor that has nothing waiting.
    function _follow() {
        if (_shownScript === actionScript && !saveTimer.running && textArea.text !== _storedScript)
            _replaceText(_storedScript)
    }

    function _replaceText(text) {
        const cursor = textArea.cursorPosition
        textArea.text = text
        textArea.cursorPosition = Math.min(cursor, textArea.length)
    }

    onActionScriptChanged: _show()
    on_StoredScriptChanged: _follow()
    Component.onCompleted: _show()
    Component.onDestruction: {
        if (saveTimer.running)
            save()
    }

    Timer {
        id: saveTimer
        interval: 500
        onTriggered: root.save()
    }

    FontMetrics {
        id: metrics
        font: textArea.font
    }

    Rectangle {
        id: gutter
        objectName: "gutter"
        width: root.gutterWidth
        height: parent.height - footer.height
        color: Stores.Theme.areaCardColor
        clip: true

        readonly property int firstLine: Math.max(0, Math.floor((flick.contentY - textArea.topPadding) / root.lineHeight))
        readonly property int shownLines: Math.max(0, Math.min(root.lineCount - firstLine,
                                                               Math.ceil(height / root.lineHeight) + 1))
        readonly property int cursorLine: Math.floor(textArea.cursorRectangle.y / root.lineHeight)

        function lineY(line) {
            return textArea.topPadding + line * root.lineHeight - flick.contentY
        }

        Rectangle {
            objectName: "cursorLine"
            y: gutter.lineY(gutter.cursorLine)
            width: parent.width
            height: root.lineHeight
            color: C.Style.colorTheme.background8
            visible: textArea.activeFocus
        }
        Repeater {
            model: gutter.shownLines
            C.Label {
                readonly property int line: gutter.firstLine + index
                objectName: "lineNumber"
                y: gutter.lineY(line)
                width: gutter.width - 24
                height: root.lineHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font: textArea.font
                color: line === gutter.cursorLine ? C.Style.colorTheme.primaryText : C.Style.colorTheme.disabledText
                text: line + 1
            }
        }
        Item {
            id: errorMarker
            objectName: "errorMarker"
            x: gutter.width - 22
            y: gutter.lineY(root.errorLine - 1)
            width: 20
            height: root.lineHeight
            visible: root.errorLine > 0

            T.ToolTip.visible: errorHover.hovered
            T.ToolTip.text: root.errorText

            C.Icon {
                anchors.centerIn: parent
                size: Math.min(18, root.lineHeight)
                icon: C.Icons.alertCircle
                color: C.Colors.red
            }
            HoverHandler { id: errorHover }
        }
    }

    // The text scrolls in a flickable of its own: a padding that changes with the line count
    // would leave the text area drawing its first line only.
    Flickable {
        id: flick
        objectName: "codeFlickable"
        anchors.left: gutter.right
        anchors.right: parent.right
        height: parent.height - footer.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: Math.max(width, textArea.implicitWidth)
        // Past two lines the last line can be scrolled up to the top.
        contentHeight: root.lineCount <= 2 ? height : textArea.contentHeight + height - root.lineHeight

        T.ScrollBar.vertical: C.ScrollBar {}
        T.ScrollBar.horizontal: C.ScrollBar {}

        function ensureVisible(r) {
            if (contentX >= r.x)
                contentX = r.x
            else if (contentX + width <= r.x + r.width)
                contentX = r.x + r.width - width
            if (contentY >= r.y)
                contentY = r.y
            else if (contentY + height <= r.y + r.height)
                contentY = r.y + r.height - height
        }

        TC.TextArea {
            id: textArea
            objectName: "codeText"
            width: flick.contentWidth
            height: flick.contentHeight
            font: C.Style.textTheme.monoBody || C.Style.textTheme.body2
            wrapMode: TextEdit.NoWrap
            leftPadding: C.Style.smallSpacing
            rightPadding: C.Style.smallSpacing
            topPadding: 0
            bottomPadding: 0
            tabStopDistance: 4 * metrics.advanceWidth(" ")
            onCursorRectangleChanged: flick.ensureVisible(cursorRectangle)
            onTextChanged: {
                if (root._shownScript && text !== root._shownScript.script)
                    saveTimer.restart()
            }
        }
    }

    C.LabelCaption {
        id: footer
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        leftPadding: C.Style.largeSpacing
        topPadding: C.Style.smallSpacing / 2
        bottomPadding: C.Style.smallSpacing / 2
        color: C.Style.colorTheme.secondaryText
        text: qsTr("Lines:") + " " + root.lineCount + qsTr(" - Characters:") + " " + root.characterCount
    }
}
