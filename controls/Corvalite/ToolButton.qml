import QtQuick 2.15

// A checkable square button that keeps its accent ripple while checked.
SquareButton {
    checkable: true
    highlighted: checked || pressed
    forceRipple: checked
    accentRipple: highlighted
    useSecondaryColor: true
}
