import QtQuick 2.15

// The HSL lightness of `color`: its gradient ends at white.
ColorValueSlider {
    hsv: false
}
