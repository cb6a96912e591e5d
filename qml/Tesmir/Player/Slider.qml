import QtQuick 2.15
import Lumivex.Player 1.0 as LP

// Moves seek to the value as it is, a millisecond a step.
LP.Slider {
    seekCompleteFrames: false
    stepSize: 1
}
