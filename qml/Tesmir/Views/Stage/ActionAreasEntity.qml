import QtQml 2.15
import Qt3D.Core 2.15
import Qt3D.Extras 2.15
import Qt3D.Render 2.15
import SortFilterProxyModel 0.2
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// One translucent box per visible action area, in the colour of its kind (disabled areas grey);
// the selected one has a lighter, opaque and wider outline. The box's corner is the area's
// position; it extends along the show's x, y and z. Each placement gets a lift under 1 cm, so
// that areas sharing a face do not flicker.
Entity {
    id: root

    property QtObject actionAreas
    property QtObject selectedActionArea
    readonly property alias count: instantiator.count

    function boxAt(index) {
        return instantiator.objectAt(index)
    }

    ActionAreaEffect {
        id: areaEffect
    }

    SortFilterProxyModel {
        id: visibleAreas
        sourceModel: root.actionAreas
        filters: ValueFilter {
            roleName: "visible"
            value: true
        }
    }

    NodeInstantiator {
        id: instantiator
        model: visibleAreas

        delegate: Entity {
            id: box

            readonly property Tesmir.ActionArea area: model.qtObject
            readonly property bool highlighted: area === root.selectedActionArea
            readonly property color color: area.enabled ? Stores.ActionAreaTypes.getIconColor(area.type)
                                                        : C.Style.colorTheme.disabledText
            readonly property color outlineBase: highlighted ? Qt.lighter(color, 1.5) : color
            readonly property Transform placement: placement
            readonly property Material material: Tesmir.Application.render3DWithCustomShader ? custom : fallback

            components: Transform {
                id: placement
                translation: Qt.vector3d(box.area.position.x, box.area.position.z + Math.random() * 0.01,
                                         -box.area.position.y)
                rotationX: box.area.rotation.x
                rotationY: box.area.rotation.z
                rotationZ: box.area.rotation.y
                scale3D: Qt.vector3d(box.area.scale.x, box.area.scale.z, box.area.scale.y)
            }

            Entity {
                id: shape

                components: [mesh, corner, box.material]

                ActionAreaMesh {
                    id: mesh
                }
                Transform {
                    id: corner
                    translation: Qt.vector3d(0.5, 0.5, -0.5)
                }
                ActionAreaMaterial {
                    id: custom
                    effect: areaEffect
                    gradientColor: Qt.rgba(box.color.r, box.color.g, box.color.b, 0.4)
                    floorColor: Qt.rgba(box.color.r, box.color.g, box.color.b, 0.1)
                    outlineColor: Qt.rgba(box.outlineBase.r, box.outlineBase.g, box.outlineBase.b,
                                          box.highlighted ? 1 : 0.6)
                    outlineWidth: box.highlighted ? 0.15 : 0.05
                }
                PhongAlphaMaterial {
                    id: fallback
                    diffuse: Qt.rgba(box.color.r, box.color.g, box.color.b, 1)
                    alpha: box.highlighted ? 1 : 0.5
                    sourceAlphaArg: BlendEquationArguments.Zero
                    destinationAlphaArg: BlendEquationArguments.One
                }
            }
        }
    }
}
