import QtQuick 2.15

// Shows and edits the blue of `color`.
ColorChannelSlider {
    channel: "b"
}
