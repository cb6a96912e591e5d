import QtQuick 2.15

// Shows and edits the yellow of `color`, the complement of its blue.
ColorChannelSlider {
    channel: "b"
    complement: true
}
