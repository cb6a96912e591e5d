pragma Singleton
import QtQuick 2.15
import Tesmir 1.0 as Tesmir

// The native modules the runtime can create, with their logos; texts are not translated.
Tesmir.ModuleInfoModel {
    objectName: "builtInModulesInfoStore"

    Tesmir.ModuleInfoModelEntry {
        name: "PosiStageNet"
        description: "An open procotol for on-stage, live 3D positional data"
        image: Tesmir.Logos.psnMinimal
        uid: Tesmir.ModuleBuiltInUid.Psn
        builtIn: true
    }
    Tesmir.ModuleInfoModelEntry {
        name: "GrandMa2"
        description: "Telnet Client"
        image: Tesmir.Logos.grandma2Minimal
        uid: Tesmir.ModuleBuiltInUid.GrandMa2Telnet
        builtIn: true
    }
    Tesmir.ModuleInfoModelEntry {
        name: "OSC"
        description: "Protocol for networking sound synthesizers, computers, and other multimedia devices."
        image: Tesmir.Logos.oscMinimal
        uid: Tesmir.ModuleBuiltInUid.Osc
        builtIn: true
    }
    Tesmir.ModuleInfoModelEntry {
        name: "TesmirOSC"
        description: "Remote control of Tesmir via Osc."
        image: Tesmir.Logos.tesmiroscMinimal
        uid: Tesmir.ModuleBuiltInUid.TesmirOsc
        builtIn: true
    }
}
