import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A single-line field with a floating title, leading icon, trailing content, prefix and suffix,
// helper or error line and character counter. The input is checked after each user edit: an
// invalid input turns the field to its error state only once the user has edited it.
T.TextField {
    id: control

    property string title
    property string helperText
    property string prefixText
    property string suffixText
    property url leadingIconSource
    // When false the underline starts after the leading icon.
    property bool leadingIconInline: false
    property bool leadingIconVisible: leadingIconSource.toString() !== ""
    property bool leadingIconErrorAnimation: false
    // When false the underline stops before the trailing content.
    property bool trailingInline: true
    property Component trailingContent
    property bool trailingVisible: trailingContent !== null
    property bool titleUp: activeFocus || length > 0 || preeditText !== ""
    readonly property bool anyHintVisible: helperText !== "" || _errorText !== "" || counter.visible
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property real leadingSpacing: Corvalite.Style.textField.leadingSpacing
    property real textSpacing: Corvalite.Style.textField.textSpacing
    property real trailingSpacing: 0
    property real virtualLeftPadding: (leadingIconVisible ? leadingIcon.width + leadingSpacing : 0)
        + (leadingIconVisible && !leadingIconInline ? Corvalite.Style.textField.horizontalPadding : 0)
    property real virtualRightPadding: (trailingVisible ? trailing.width + trailingSpacing : 0)
        + (trailingVisible && !trailingInline ? Corvalite.Style.textField.horizontalPadding : 0)
    property alias textColor: control.color
    property color titleTextColor: !enabled ? Corvalite.Style.dividersColor()
        : errorState && titleUp ? Corvalite.Style.errorColor : Corvalite.Style.hintTextColor()
    property color helperTextColor: !enabled ? Corvalite.Style.dividersColor()
        : errorState ? Corvalite.Style.errorColor : Corvalite.Style.hintTextColor()
    property color prefixTextColor: enabled ? Corvalite.Style.hintTextColor() : Corvalite.Style.dividersColor()
    property color suffixTextColor: enabled ? Corvalite.Style.hintTextColor() : Corvalite.Style.dividersColor()
    property color leadingIconColor: !enabled ? Corvalite.Style.disabledTextColor()
        : activeFocus ? Corvalite.Style.accentColor : Corvalite.Style.secondaryTextColor()
    readonly property bool errorState: _errorText !== ""
    property string errorText: helperText
    property bool autoSubmit: true
    property bool editedAtLeastOnce: false
    property bool error: !acceptableInput || length > maximumLengthCount
    property int maximumLengthCount: maximumLength
    property real backgroundBorderHeight: Corvalite.Style.textField.backgroundBorderHeight
    property color backgroundColor: errorState ? Corvalite.Style.errorColor : Corvalite.Style.hintTextColor()
    property color backgroundHighlightColor: errorState ? Corvalite.Style.errorColor : Corvalite.Style.accentColor
    property bool drawline: Corvalite.Style.debug.drawDebugButton

    // The message shown while in error (a space when none was given).
    property string _errorText
    // Where the parts sit; the filled and outlined fields place them differently.
    property real _titleX: virtualLeftPadding
    property real _titleUpY: Corvalite.Style.textField.topPaddingTitleOffset
    property real _titleWidth: width - virtualLeftPadding - virtualRightPadding
    property real _titleLeftPadding: 0
    property font _titleFont: titleUp ? Corvalite.Style.textTheme.caption : font
    property color _titleColor: titleTextColor
    property real _hintX: virtualLeftPadding
    property real _hintYOffset: 0
    property font _hintFont: Corvalite.Style.textTheme.hint1
    property font _placeholderFont: font
    property real _prefixX: virtualLeftPadding
    property font _prefixFont: font
    property real _suffixShift: 0
    property font _suffixFont: font
    property real _leadingIconX: 0
    property real _leftPaddingExtra: 0
    property real _rightPaddingExtra: 0
    property real _leftInsetShift: 0
    property bool _titleXAnimated: false
    property real _underlineYOffset: Corvalite.Style.textField.backgroundVerticalOffset
    property color _underlineColor: backgroundColor
    readonly property alias _title: title

    implicitWidth: (implicitBackgroundWidth + leftInset + rightInset)
        || (Math.max(contentWidth, placeholder.implicitWidth) + virtualLeftPadding + virtualRightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding, placeholder.implicitHeight + topPadding + bottomPadding)

    topPadding: title !== "" ? Corvalite.Style.textField.topPaddingTitle : Corvalite.Style.textField.topPadding
    bottomPadding: anyHintVisible ? Corvalite.Style.textField.bottomPaddingHint : Corvalite.Style.textField.bottomPadding
    leftPadding: virtualLeftPadding + (prefixText !== "" ? prefix.implicitWidth + textSpacing : 0) + _leftPaddingExtra
    rightPadding: virtualRightPadding + (suffixText !== "" ? suffix.implicitWidth + textSpacing : 0) + _rightPaddingExtra
    leftInset: leadingIconVisible && !leadingIconInline ? leadingIcon.width + leadingSpacing + _leftInsetShift : 0
    rightInset: trailingVisible && !trailingInline ? trailing.width + trailingSpacing : 0

    Behavior on bottomPadding { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }

    font: Corvalite.Style.textTheme.subtitle1
    color: enabled ? Corvalite.Style.primaryTextColor() : Corvalite.Style.hintTextColor()
    selectionColor: Corvalite.Style.accentColor
    selectedTextColor: Corvalite.Style.shouldReverseForegroundOnAccent ? Corvalite.Style.primaryTextColorReversed()
        : Corvalite.Style.primaryTextColor()
    placeholderTextColor: Corvalite.Style.hintTextColor()
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    cursorDelegate: CursorDelegate {}

    onTextEdited: {
        editedAtLeastOnce = true
        if (autoSubmit)
            Qt.callLater(submitInput)
    }
    onErrorChanged: {
        if (editedAtLeastOnce && autoSubmit)
            Qt.callLater(submitInput)
    }

    function submitInput() {
        if (!error)
            clearError()
        else
            setError(errorText)
    }

    function clearError() {
        if (errorState)
            _errorText = ""
    }

    function setError(message) {
        if (errorState)
            return
        if (titleUp)
            titleShake.start()
        if (leadingIconErrorAnimation)
            leadingIconShake.start()
        if (message === "")
            console.warn("Error: No Error text provided, please provide errorText property to guide your user")
        _errorText = message !== "" ? message : " "
    }

    ColorIcon {
        id: leadingIcon
        x: control._leadingIconX
        y: Corvalite.Style.textField.topPadding
        width: Corvalite.Style.textField.iconWidth
        height: Corvalite.Style.textField.iconWidth
        iconSize: Corvalite.Style.textField.iconSize
        source: control.leadingIconSource
        color: control.leadingIconColor
        opacity: control.leadingIconVisible ? control.leadingIconColor.a : 0
        Behavior on opacity { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }
    }

    ErrorSequentialAnimation { id: leadingIconShake; target: leadingIcon; x: control._leadingIconX }

    Loader {
        id: trailing
        x: control.width - width
        y: control.title !== "" ? Corvalite.Style.textField.topPadding : 0
        sourceComponent: control.trailingContent
        opacity: control.trailingVisible ? control.color.a : 0
        Behavior on opacity { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }
        onLoaded: {
            if (typeof item.textField === "object")
                item.textField = control
        }
    }

    Label {
        id: title
        x: control._titleX
        y: control.titleUp ? control._titleUpY : control.topPadding
        width: control._titleWidth
        leftPadding: control._titleLeftPadding
        visible: control.title !== ""
        text: control.title
        font: control._titleFont
        color: control._titleColor
        elide: Text.ElideRight
        horizontalAlignment: control.horizontalAlignment
        renderType: control.renderType
        Behavior on x {
            enabled: control._titleXAnimated
            NumberAnimation { easing.type: Easing.OutCubic; duration: 200 }
        }
        Behavior on y { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }
        Behavior on color { ColorAnimation { easing.type: Easing.OutCubic; duration: 200 } }
    }

    ErrorSequentialAnimation { id: titleShake; target: title; x: control._titleX }

    LabelHint1 {
        id: helper
        x: control._hintX
        y: control.height - height - Corvalite.Style.textField.bottomPaddingHintOffset + control._hintYOffset
        width: control.width - control.virtualLeftPadding - control.virtualRightPadding
            - (counter.visible ? counter.width : 0)
        text: control.errorState ? control._errorText : control.helperText
        font: control._hintFont
        color: control.helperTextColor
        elide: Text.ElideRight
        opacity: control.helperText !== "" || control._errorText !== "" ? 1 : 0
        Behavior on opacity { NumberAnimation { easing.type: Easing.OutCubic; duration: 100 } }
    }

    LabelHint1 {
        id: counter
        x: control.width - width - (control.trailingInline ? 0 : control.virtualRightPadding)
        y: helper.y
        visible: control.maximumLengthCount > 0 && control.maximumLengthCount < 32767
        text: control.length + "/" + control.maximumLengthCount
        font: control._hintFont
        color: control.helperTextColor
    }

    Label {
        id: prefix
        x: control._prefixX
        y: control.topPadding
        height: control.contentHeight
        text: control.prefixText
        font: control._prefixFont
        color: control.prefixTextColor
        verticalAlignment: Text.AlignVCenter
        opacity: (control.prefixText !== "" && control.activeFocus) || control.length > 0 ? 1 : 0
        Behavior on opacity { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }
    }

    Label {
        id: suffix
        x: control.width - width - control.virtualRightPadding - control._suffixShift
        y: control.topPadding
        height: control.contentHeight
        text: control.suffixText
        font: control._suffixFont
        color: control.suffixTextColor
        verticalAlignment: Text.AlignVCenter
        opacity: (control.suffixText !== "" && control.activeFocus) || control.length > 0 ? 1 : 0
        Behavior on opacity { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }
    }

    PlaceholderText {
        id: placeholder

        readonly property bool shown: (control.title === "" || control.activeFocus) && control.length === 0
            && control.preeditText === ""
            && (!control.activeFocus || control.horizontalAlignment !== TextInput.AlignHCenter)

        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control._placeholderFont
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        horizontalAlignment: control.horizontalAlignment
        elide: Text.ElideRight
        renderType: control.renderType
        opacity: 0

        states: State {
            name: "shown"
            when: placeholder.shown
            PropertyChanges { target: placeholder; opacity: 1 }
        }
        transitions: [
            Transition {
                to: "shown"
                NumberAnimation { property: "opacity"; duration: 50; easing.type: Easing.InQuad }
            },
            Transition {
                from: "shown"
                NumberAnimation { property: "opacity"; duration: 200; easing.type: Easing.InQuad }
            }
        ]
    }

    background: Rectangle {
        y: control.height - height - control.bottomPadding + control._underlineYOffset
        implicitWidth: Corvalite.Style.textField.implicitWidth
        height: control.activeFocus || control.hovered ? control.backgroundBorderHeight : 1
        color: control._underlineColor

        Rectangle {
            height: control.backgroundBorderHeight
            width: control.activeFocus ? parent.width : 0
            x: control.activeFocus ? 0 : parent.width / 2
            color: control.backgroundHighlightColor

            Behavior on width {
                enabled: !control.activeFocus
                NumberAnimation { easing.type: Easing.OutCubic; duration: 300 }
            }
            Behavior on x {
                enabled: !control.activeFocus
                NumberAnimation { easing.type: Easing.OutCubic; duration: 300 }
            }
        }

        DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "blue" }
    }

    DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "pink" }
    DebugRectangle {
        x: control.leftPadding
        y: control.topPadding
        width: control.contentWidth
        height: control.contentHeight
        visible: control.drawline
        border.color: "red"
    }
    DebugRectangle { anchors.fill: title; visible: control.drawline && title.visible; border.color: "violet" }
    DebugRectangle { anchors.fill: helper; visible: control.drawline; border.color: "violet" }
}
