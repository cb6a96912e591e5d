import Qt3D.Extras 2.15

// A cylinder of diameter 1, scaled to the performer's height.
CylinderMesh {
    radius: 0.5
    slices: 16
    rings: 2
    length: 1
}
