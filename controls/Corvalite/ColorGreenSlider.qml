import QtQuick 2.15

// Shows and edits the green of `color`.
ColorChannelSlider {
    channel: "g"
}
