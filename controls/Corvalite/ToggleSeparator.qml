import QtQuick 2.15

// A tool separator's room without its line.
ToolSeparator {
    foregroundColor: "transparent"
}
