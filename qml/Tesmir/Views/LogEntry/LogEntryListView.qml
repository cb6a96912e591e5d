import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// The lines of a log model, newest at the bottom. With `autoScroll` the view follows the newest
// line; the operator scrolling up holds it where it is, and taking it back to the end follows
// again.
ListView {
    id: view

    property bool timestampEnabled: true
    property bool dayEnabled: false
    property bool categoryEnabled: true
    property bool categoryInLog: false
    property bool autoScroll: false
    property color debugColor: C.Colors.blue
    property color logColor: C.Style.colorTheme.primaryText
    property color warnColor: C.Colors.orange
    property color errorColor: C.Colors.red

    // False while the operator holds the view away from the end.
    property bool _atEndWhenLeft: true
    readonly property bool _following: autoScroll && _atEndWhenLeft && !moving && !scrollBar.pressed

    function _isAtEnd() {
        return contentY + height >= originY + contentHeight - 1
    }
    function _followNewest() {
        if (_following)
            positionViewAtEnd()
    }
    function _noteWhereTheOperatorLeftIt() {
        _atEndWhenLeft = _isAtEnd()
    }
    function _lineColor(type) {
        if (!enabled)
            return C.Style.colorTheme.disabledText
        switch (type) {
        case Tesmir.LogEntryModel.Debug: return debugColor
        case Tesmir.LogEntryModel.Info: return logColor
        case Tesmir.LogEntryModel.Warning: return warnColor
        case Tesmir.LogEntryModel.Error: return errorColor
        }
        return C.Style.colorTheme.primaryText
    }

    implicitWidth: 400
    implicitHeight: 400
    reuseItems: false
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height

    onMovementEnded: _noteWhereTheOperatorLeftIt()
    onAutoScrollChanged: {
        if (!autoScroll)
            return
        _atEndWhenLeft = true
        positionViewAtEnd()
    }
    Component.onCompleted: positionViewAtEnd()

    // The model signals each batch, also when a full ring keeps its count.
    Connections {
        target: typeof view.model === "object" ? view.model : null
        ignoreUnknownSignals: true
        function onCountChanged() { view._followNewest() }
    }

    T.ScrollBar.vertical: C.ScrollBar {
        id: scrollBar
        width: 12
        policy: view.interactive ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        onPressedChanged: {
            if (!pressed)
                view._noteWhereTheOperatorLeftIt()
        }
    }

    delegate: LogEntryDelegate {
        width: ListView.view.width
        rightInset: 16
        text: view.categoryEnabled && view.categoryInLog ? `[${model.category}] ${model.log}` : model.log
        category: view.categoryEnabled && !view.categoryInLog ? model.category : ""
        timestamp: view.timestampEnabled ? model.timestamp : ""
        day: view.dayEnabled ? model.day : ""
        showSeparator: index !== view.count - 1
        textColor: view._lineColor(model.type)
    }
}
