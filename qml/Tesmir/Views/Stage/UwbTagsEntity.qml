import Qt3D.Core 2.15
import Qt3D.Extras 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// A 10 cm sphere per UWB tag, at its live position, or at its timecode position while only the
// timecode source has it.
Entity {
    readonly property alias count: instantiator.count

    NodeInstantiator {
        id: instantiator
        model: Stores.Show.uwb ? Stores.Show.uwb.tags : null

        delegate: Entity {
            id: sphere

            readonly property Tesmir.UwbTag tag: model.qtObject
            readonly property vector3d position: !tag.connected && tag.connectedTimecode ? tag.positionTimecode
                                                                                        : tag.position

            components: [
                SphereMesh {
                    radius: 0.1
                    slices: 8
                    rings: 8
                },
                Transform {
                    translation: Qt.vector3d(sphere.position.x, sphere.position.z, -sphere.position.y)
                },
                PhongMaterial {
                    diffuse: sphere.tag.color
                    ambient: sphere.tag.color
                }
            ]
        }
    }
}
