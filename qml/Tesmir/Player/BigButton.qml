import QtQuick 2.15
import Lumivex.Player 1.0 as LP

LP.BigButton {}
