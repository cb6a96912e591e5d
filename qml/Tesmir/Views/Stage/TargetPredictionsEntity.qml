import Qt3D.Core 2.15
import Qt3D.Extras 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// A 10 cm cube at each target's predicted position.
Entity {
    readonly property alias count: instantiator.count

    NodeInstantiator {
        id: instantiator
        model: Stores.Show.targets

        delegate: Entity {
            id: cube

            readonly property Tesmir.Target target: model.qtObject

            components: [
                CuboidMesh {
                    xExtent: 0.1
                    yExtent: 0.1
                    zExtent: 0.1
                },
                Transform {
                    translation: Qt.vector3d(cube.target.predictedPosition.x, cube.target.predictedPosition.z + 0.001,
                                             -cube.target.predictedPosition.y)
                },
                PhongMaterial {
                    diffuse: cube.target.color
                    ambient: Qt.darker(cube.target.color, 1.5)
                }
            ]
        }
    }
}
