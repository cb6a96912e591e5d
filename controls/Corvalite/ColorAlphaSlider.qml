import QtQuick 2.15

// Shows and edits the alpha of `color`.
ColorChannelSlider {
    channel: "a"
}
