import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// Multi-line text with the decoration of the library's text field: a floating title, a leading
// icon, trailing content, prefix and suffix, a helper or error line, a counter and an underline
// with a focus bar. The input is checked when editing finishes.
T.Control {
    id: control

    signal editingFinished()
    signal linkActivated(string link)
    signal linkHovered(string link)

    property string placeholderText
    property string text
    property int wrapMode: TextEdit.Wrap
    property bool cursorVisible: true
    property bool selectByMouse: false
    property bool persistentSelection: false
    property int verticalAlignment: TextEdit.AlignTop
    property int renderType: Text.QtRendering
    property bool acceptableInput: true
    readonly property int length: textArea ? textArea.length : 0
    readonly property string preeditText: textArea ? textArea.preeditText : ""
    readonly property bool textAreaActiveFocus: !!textArea && textArea.activeFocus
    // The text item: the content item, or the one inside it.
    property Item textArea: contentItem

    property string title
    property string helperText
    property string prefixText
    property string suffixText
    property url leadingIconSource
    property bool leadingIconInline: false
    property bool leadingIconVisible: leadingIconSource.toString() !== ""
    property bool leadingIconErrorAnimation: false
    property bool trailingInline: true
    property Component trailingContent
    property bool trailingVisible: trailingContent !== null
    property bool titleUp: textAreaActiveFocus || text !== "" || preeditText !== ""
    readonly property bool anyHintVisible: helperText !== "" || errorState || counter.visible
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property real leadingSpacing: Corvalite.Style.textField.leadingSpacing
    property real textSpacing: Corvalite.Style.textField.textSpacing
    property real trailingSpacing: 0
    property real virtualLeftPadding: (leadingIconVisible ? leadingIcon.width + leadingSpacing : 0)
        + (leadingIconVisible && !leadingIconInline ? Corvalite.Style.textField.horizontalPadding : 0)
    property real virtualRightPadding: (trailingVisible ? trailingLoader.width + trailingSpacing : 0)
        + (trailingVisible && !trailingInline ? Corvalite.Style.textField.horizontalPadding : 0)
    property color textColor: enabled ? Corvalite.Style.primaryTextColor() : Corvalite.Style.hintTextColor()
    property color titleTextColor: !enabled ? Corvalite.Style.dividersColor()
        : errorState && titleUp ? Corvalite.Style.errorColor : Corvalite.Style.hintTextColor()
    property color helperTextColor: !enabled ? Corvalite.Style.dividersColor()
        : errorState ? Corvalite.Style.errorColor : Corvalite.Style.hintTextColor()
    property color prefixTextColor: enabled ? Corvalite.Style.hintTextColor() : Corvalite.Style.dividersColor()
    property color suffixTextColor: enabled ? Corvalite.Style.hintTextColor() : Corvalite.Style.dividersColor()
    property color leadingIconColor: !enabled ? Corvalite.Style.disabledTextColor()
        : textAreaActiveFocus ? Corvalite.Style.accentColor : Corvalite.Style.secondaryTextColor()
    readonly property bool errorState: _errorText !== ""
    property string errorText: helperText
    property bool autoSubmit: true
    property bool editedAtLeastOnce: false
    property bool error: !acceptableInput || length > maximumLengthCount
    property int maximumLengthCount: 32767
    property real backgroundBorderHeight: Corvalite.Style.textField.backgroundBorderHeight
    property color backgroundColor: errorState ? Corvalite.Style.errorColor : Corvalite.Style.hintTextColor()
    property color backgroundHighlightColor: errorState ? Corvalite.Style.errorColor : Corvalite.Style.accentColor
    property bool drawline: Corvalite.Style.debug.drawDebugButton

    // The paddings of the text item.
    readonly property real textAreaLeftPadding: virtualLeftPadding + (prefixText !== "" ? prefix.width + textSpacing : 0)
    readonly property real textAreaTopPadding: title !== "" ? Corvalite.Style.textField.topPaddingTitle
        : Corvalite.Style.textField.topPadding
    readonly property real textAreaBottomPadding: anyHintVisible ? Corvalite.Style.textField.bottomPaddingHint
        : Corvalite.Style.textField.bottomPadding
    readonly property real textAreaRightPadding: 0
    property string _errorText

    function submitInput() {
        if (error)
            setError(errorText)
        else
            clearError()
    }
    function clearError() {
        if (errorState)
            _errorText = ""
    }
    function setError(s) {
        if (errorState)
            return
        if (titleUp)
            titleShake.start()
        if (leadingIconErrorAnimation)
            iconShake.start()
        _errorText = s
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    rightPadding: virtualRightPadding + (suffixText !== "" ? suffix.width + textSpacing : 0)
    font: Corvalite.Style.textTheme.body2

    onErrorChanged: {
        if (autoSubmit && (editedAtLeastOnce || text !== ""))
            Qt.callLater(submitInput)
    }

    Connections {
        target: control.textArea
        function onTextChanged() { control.text = control.textArea.text }
        function onEditingFinished() {
            control.editedAtLeastOnce = true
            if (control.autoSubmit)
                Qt.callLater(control.submitInput)
            control.editingFinished()
        }
        function onLinkActivated(link) { control.linkActivated(link) }
        function onLinkHovered(link) { control.linkHovered(link) }
    }

    contentItem: TextAreaContent {
        leftPadding: control.textAreaLeftPadding
        topPadding: control.textAreaTopPadding
        bottomPadding: control.textAreaBottomPadding
        rightPadding: control.textAreaRightPadding
        text: control.text
        font: control.font
        placeholderText: control.placeholderText
        selectByMouse: control.selectByMouse
        persistentSelection: control.persistentSelection
        wrapMode: control.wrapMode
        cursorVisible: control.cursorVisible
        textColor: control.textColor
        verticalAlignment: control.verticalAlignment
        renderType: control.renderType
        onPrimary: control.onPrimary
        colorReversed: control.colorReversed
        forcePlaceholderOff: !control.titleUp
    }

    ColorIcon {
        id: leadingIcon
        x: 0
        y: Corvalite.Style.textField.topPadding
        width: Corvalite.Style.textField.iconWidth
        height: Corvalite.Style.textField.iconWidth
        iconSize: Corvalite.Style.textField.iconSize
        source: control.leadingIconSource
        color: control.leadingIconColor
        opacity: control.leadingIconVisible ? control.leadingIconColor.a : 0
        Behavior on opacity { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }
    }

    Loader {
        id: trailingLoader
        x: control.width - width
        y: Corvalite.Style.textField.topPadding
        active: control.trailingVisible
        sourceComponent: control.trailingContent
        opacity: control.trailingVisible ? control.textColor.a : 0
        Behavior on opacity { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }
        onLoaded: {
            if (item.textArea !== undefined)
                item.textArea = control
        }
    }

    Label {
        id: titleLabel
        x: control.textAreaLeftPadding
        y: control.titleUp ? Corvalite.Style.textField.topPaddingTitleOffset : control.textAreaTopPadding
        width: control.width - x - control.rightPadding
        visible: control.title !== ""
        text: control.title
        font.family: control.font.family
        font.weight: control.font.weight
        font.pixelSize: control.titleUp ? Corvalite.Style.textTheme.caption.pixelSize : control.font.pixelSize
        color: control.titleTextColor
        elide: Text.ElideRight
        renderType: control.renderType
        Behavior on y { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }
        Behavior on font.pixelSize { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }
        Behavior on color { ColorAnimation { easing.type: Easing.OutCubic; duration: 200 } }

        ErrorSequentialAnimation {
            id: titleShake
            target: titleLabel
            x: control.textAreaLeftPadding
        }
    }

    ErrorSequentialAnimation {
        id: iconShake
        target: leadingIcon
        x: 0
    }

    Label {
        id: prefix
        x: control.virtualLeftPadding
        y: control.textAreaTopPadding
        text: control.prefixText
        font: control.font
        color: control.prefixTextColor
        opacity: (control.prefixText !== "" && control.textAreaActiveFocus) || control.text !== "" ? 1 : 0
        Behavior on opacity { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }
    }

    Label {
        id: suffix
        x: control.width - width - control.virtualRightPadding
        y: control.textAreaTopPadding
        text: control.suffixText
        font: control.font
        color: control.suffixTextColor
        opacity: (control.suffixText !== "" && control.textAreaActiveFocus) || control.text !== "" ? 1 : 0
        Behavior on opacity { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }
    }

    LabelHint1 {
        x: control.textAreaLeftPadding
        y: control.height - height - Corvalite.Style.textField.bottomPaddingHintOffset
        width: control.width - x - control.rightPadding - (counter.visible ? counter.width : 0)
        text: control.errorState ? control._errorText : control.helperText
        color: control.helperTextColor
        elide: Text.ElideRight
        opacity: control.errorState || control.helperText !== "" ? 1 : 0
        Behavior on opacity { NumberAnimation { easing.type: Easing.OutCubic; duration: 100 } }
    }

    LabelHint1 {
        id: counter
        x: control.width - width - (control.trailingInline ? 0 : control.rightPadding)
        y: control.height - height - Corvalite.Style.textField.bottomPaddingHintOffset
        visible: control.maximumLengthCount > 0 && control.maximumLengthCount < 32767
        text: control.length + "/" + control.maximumLengthCount
        color: control.helperTextColor
    }

    background: Rectangle {
        implicitWidth: Corvalite.Style.textField.implicitWidth
        y: control.height - height - control.textAreaBottomPadding + 8
        height: control.textAreaActiveFocus || control.hovered ? control.backgroundBorderHeight : 1
        color: control.backgroundColor

        Rectangle {
            x: control.textAreaActiveFocus ? 0 : parent.width / 2
            width: control.textAreaActiveFocus ? parent.width : 0
            height: control.backgroundBorderHeight
            color: control.backgroundHighlightColor
            Behavior on x { enabled: !control.textAreaActiveFocus; NumberAnimation { easing.type: Easing.OutCubic; duration: 300 } }
            Behavior on width { enabled: !control.textAreaActiveFocus; NumberAnimation { easing.type: Easing.OutCubic; duration: 300 } }
        }
    }

    DebugRectangle {
        anchors.fill: parent
        visible: control.drawline
        border.color: "pink"
    }
}
