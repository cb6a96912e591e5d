import Qt3D.Core 2.15
import Qt3D.Extras 2.15
import Qt3D.Render 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// One translucent cylinder per target of the show, 1 m wide and 1.8 m high, centred on the
// target's position lifted by 1 mm, in the target's colour.
Entity {
    id: root

    readonly property alias count: instantiator.count

    function cylinderAt(index) {
        return instantiator.objectAt(index)
    }

    TargetEffect {
        id: targetEffect
    }

    NodeInstantiator {
        id: instantiator
        model: Stores.Show.targets

        delegate: Entity {
            id: cylinder

            readonly property Tesmir.Target target: model.qtObject
            readonly property color color: target.color
            readonly property Transform placement: placement
            readonly property Material material: Tesmir.Application.render3DWithCustomShader ? custom : fallback

            components: [mesh, placement, material]

            TargetMesh {
                id: mesh
            }
            Transform {
                id: placement
                translation: Qt.vector3d(cylinder.target.position.x, cylinder.target.position.z + 0.001,
                                         -cylinder.target.position.y)
                scale3D: Qt.vector3d(1, 1.8, 1)
            }
            TargetMaterial {
                id: custom
                effect: targetEffect
                gradientColor: Qt.rgba(cylinder.color.r, cylinder.color.g, cylinder.color.b, 0.4)
                floorColor: Qt.rgba(cylinder.color.r, cylinder.color.g, cylinder.color.b, 0.4)
                ceilColor: Qt.rgba(cylinder.color.r, cylinder.color.g, cylinder.color.b, 0.2)
            }
            PhongAlphaMaterial {
                id: fallback
                diffuse: Qt.rgba(cylinder.color.r, cylinder.color.g, cylinder.color.b, 1)
                alpha: 0.5
                sourceAlphaArg: BlendEquationArguments.Zero
                destinationAlphaArg: BlendEquationArguments.One
            }
        }
    }
}
