import QtQuick 2.15

// The text field under its former name.
TextField {
}
