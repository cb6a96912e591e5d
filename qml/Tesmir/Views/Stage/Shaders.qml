pragma Singleton
import QtQml 2.15

// Where the stage's GLSL code lies in the resources: one vertex and fragment pair per material.
QtObject {
    id: root

    readonly property string path: "qrc:/Tesmir/Views/Stage/shaders"
    readonly property QtObject gl3: QtObject {
        id: gl3

        readonly property string path: root.path + "/gl3"
        readonly property QtObject gridFloor: QtObject {
            readonly property string vertex: gl3.path + "/gridfloor.vert"
            readonly property string fragment: gl3.path + "/gridfloor.frag"
        }
        readonly property QtObject actionArea: QtObject {
            readonly property string vertex: gl3.path + "/actionarea.vert"
            readonly property string fragment: gl3.path + "/actionarea.frag"
        }
        readonly property QtObject target: QtObject {
            readonly property string vertex: gl3.path + "/target.vert"
            readonly property string fragment: gl3.path + "/target.frag"
        }
    }
}
