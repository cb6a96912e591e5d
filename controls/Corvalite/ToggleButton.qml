import QtQuick 2.15

// A tool button in a border.
ToolButton {
    outlined: true
}
