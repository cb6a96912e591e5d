import QtQuick 2.15

// An outline the controls lay over their parts while a debug switch of the style is on.
Rectangle {
    color: "transparent"
    border.width: 1
    border.color: "#E91E63"
}
