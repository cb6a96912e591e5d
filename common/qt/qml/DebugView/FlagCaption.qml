import QtQuick 2.15

// A caption line of a flag: green while it holds, red otherwise.
Caption {
    property bool flag: false

    color: flag ? "#4CAF50" : "#f44336"
}
