import Qt3D.Core 2.15

// The grid floor under everything.
Entity {
    property alias nearPlane: material.nearPlane
    property alias farPlane: material.farPlane
    property alias lineColor: material.lineColor
    property alias backgroundColor: material.backgroundColor

    components: [
        GridFloorMesh {},
        GridFloorMaterial {
            id: material
        }
    ]
}
