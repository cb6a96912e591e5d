import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A text field in a filled box with the underline at its bottom; the title's size glides between
// its resting and raised fonts.
TextField {
    id: control

    property font textFont: Corvalite.Style.textTheme.subtitle1
    property font titleFont: titleUp ? Corvalite.Style.textTheme.caption : textFont
    property font placeholderfont: textFont
    property font prefixfont: textFont
    property font suffixfont: textFont
    property font hintfont: Corvalite.Style.textTheme.hint1
    readonly property bool _boxShortened: helperText !== "" || errorState
    property real _titlePixelSize: titleFont.pixelSize

    Behavior on _titlePixelSize { NumberAnimation { easing.type: Easing.OutCubic; duration: 200 } }

    font: textFont
    topPadding: title !== "" ? Corvalite.Style.textField.topPaddingTitle - 5 : Corvalite.Style.textField.topPadding
    bottomPadding: anyHintVisible ? Corvalite.Style.textField.bottomPaddingHint + 5
        : Corvalite.Style.textField.bottomPadding + 10
    virtualLeftPadding: leadingIconVisible
        ? Corvalite.Style.textField.iconWidth + leadingSpacing - (leadingIconInline ? 20 : 0) : 0
    leadingIconColor: enabled ? Corvalite.Style.secondaryTextColor() : Corvalite.Style.disabledTextColor()
    backgroundColor: Corvalite.Style.isDark ? Qt.lighter(Corvalite.Style.backgroundColor)
        : Corvalite.Colors.gray300

    _leftPaddingExtra: 10
    _rightPaddingExtra: 20
    _leftInsetShift: -10
    _leadingIconX: 8
    _suffixShift: 20
    _titleX: virtualLeftPadding + 10
    _titleColor: activeFocus ? Corvalite.Style.accentColor : titleTextColor
    _titleFont: Qt.font({
        family: titleFont.family,
        weight: titleFont.weight,
        pixelSize: Math.max(1, Math.round(_titlePixelSize)),
        capitalization: titleFont.capitalization,
        letterSpacing: titleFont.letterSpacing
    })
    _prefixX: virtualLeftPadding + 10
    _prefixFont: prefixfont
    _suffixFont: suffixfont
    _placeholderFont: placeholderfont
    _hintFont: hintfont
    _hintX: leadingIconVisible && leadingIconInline ? virtualLeftPadding - 15 : virtualLeftPadding + 10
    _hintYOffset: 4
    _underlineYOffset: 17
    _underlineColor: errorState ? Corvalite.Style.errorColor : Corvalite.Style.hintTextColor()

    background: Rectangle {
        implicitWidth: Corvalite.Style.textField.implicitWidth
        height: control._boxShortened ? control.height - 15 : control.height
        radius: 2
        color: control.backgroundColor

        Rectangle {
            width: parent.width
            y: control.height - height - control.bottomPadding + control._underlineYOffset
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
        }
    }
}
