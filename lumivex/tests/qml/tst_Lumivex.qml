import QtQuick 2.15

// The camera library's QML cases share one engine, as the program's windows do.
Item {
    width: 1000
    height: 800

    PlayerCases {}
    InspectorCases {}
    DeviceDialogCases {}
    DiscoveryCases {}
}
