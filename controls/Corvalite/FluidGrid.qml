import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A grid padded at both ends of its flow by its breakpoint's padding, not across it.
Corvalite.Grid {
    readonly property bool _horizontal: flow === Flow.LeftToRight

    leftPadding: _horizontal ? breakpointPadding : 0
    rightPadding: _horizontal ? breakpointPadding : 0
    topPadding: _horizontal ? 0 : breakpointPadding
    bottomPadding: _horizontal ? 0 : breakpointPadding
}
