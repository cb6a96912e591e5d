import QtQuick.Templates 2.15 as T

// Exclusive checking among the buttons it holds.
T.ButtonGroup {
}
