import QtQuick 2.15
import Qt.labs.qmlmodels 1.0
import Tesmir 1.0 as Tesmir

// The editor row of one parameter of an ActionParamList, chosen by its kind ("type" role). A
// parameter of no known kind (Undefined) gets an empty row of no height: a list stops laying out
// at a row that has no item, which would hide the parameters after it.
DelegateChooser {
    role: "type"

    DelegateChoice {
        roleValue: Tesmir.ActionParamType.Bool
        BoolPropertyField { width: parent ? parent.width : 0; actionParam: qtObject }
    }
    DelegateChoice {
        roleValue: Tesmir.ActionParamType.Int
        IntPropertyField { width: parent ? parent.width : 0; actionParam: qtObject }
    }
    DelegateChoice {
        roleValue: Tesmir.ActionParamType.Double
        DoublePropertyField { width: parent ? parent.width : 0; actionParam: qtObject }
    }
    DelegateChoice {
        roleValue: Tesmir.ActionParamType.String
        StringPropertyField { width: parent ? parent.width : 0; actionParam: qtObject }
    }
    DelegateChoice {
        roleValue: Tesmir.ActionParamType.Trigger
        TriggerPropertyField { width: parent ? parent.width : 0; actionParam: qtObject }
    }
    DelegateChoice {
        roleValue: Tesmir.ActionParamType.Color
        ColorPropertyField { width: parent ? parent.width : 0; actionParam: qtObject }
    }
    DelegateChoice {
        roleValue: Tesmir.ActionParamType.Vector2D
        Vector2DPropertyField { width: parent ? parent.width : 0; actionParam: qtObject }
    }
    DelegateChoice {
        roleValue: Tesmir.ActionParamType.Vector3D
        Vector3DPropertyField { width: parent ? parent.width : 0; actionParam: qtObject }
    }
    DelegateChoice {
        roleValue: Tesmir.ActionParamType.Target
        TargetPropertyField { width: parent ? parent.width : 0; actionParam: qtObject }
    }
    DelegateChoice {
        roleValue: Tesmir.ActionParamType.Module
        ModulePropertyField { width: parent ? parent.width : 0; actionParam: qtObject }
    }
    DelegateChoice {
        roleValue: Tesmir.ActionParamType.ActionArea
        ActionAreaPropertyField { width: parent ? parent.width : 0; actionParam: qtObject }
    }
    DelegateChoice {
        Item { width: parent ? parent.width : 0 }
    }
}
