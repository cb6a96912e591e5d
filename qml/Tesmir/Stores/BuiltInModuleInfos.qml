pragma Singleton
import QtQuick 2.15
import Tesmir 1.0 as Tesmir

// The native modules the runtime can create, with their logos; texts are not translated.
Tesmir.ModuleInfoModel {
    objectName: "builtInModulesInfoStore"

    Tesmir.ModuleInfoModelEntry {
        name: "PosiStageNet"
        description: "An open procotol for on-stage, live 3D positional data"
        image: "qrc:/Tesmir/Logos/psn-minimal.svg"
        uid: Tesmir.ModuleBuiltInUid.Psn
        builtIn: true
    }
    Tesmir.ModuleInfoModelEntry {
        name: "GrandMa2"
        description: "Telnet Client"
        image: "qrc:/Tesmir/Logos/grandma2-minimal.svg"
        uid: Tesmir.ModuleBuiltInUid.GrandMa2Telnet
        builtIn: true
    }
    Tesmir.ModuleInfoModelEntry {
        name: "OSC"
        description: "Protocol for networking sound synthesizers, computers, and other multimedia devices."
        image: "qrc:/Tesmir/Logos/osc-minimal.svg"
        uid: Tesmir.ModuleBuiltInUid.Osc
        builtIn: true
    }
    Tesmir.ModuleInfoModelEntry {
        name: "TesmirOSC"
        description: "Remote control of Tesmir via Osc."
        image: "qrc:/Tesmir/Logos/tesmirosc-minimal.svg"
        uid: Tesmir.ModuleBuiltInUid.TesmirOsc
        builtIn: true
    }
}
