import QtQuick 2.15

// Shows and edits the red of `color`.
ColorChannelSlider {
    channel: "r"
}
