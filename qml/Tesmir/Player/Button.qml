import QtQuick 2.15
import Lumivex.Player 1.0 as LP

// The transport controls of the application's player (`Tesmir.Application.playerApi`): the
// camera library's controls with the control library's icons.
LP.Button {}
