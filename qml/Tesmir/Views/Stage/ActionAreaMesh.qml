import Qt3D.Extras 2.15

// A unit box, scaled to the area.
CuboidMesh {
    xExtent: 1
    yExtent: 1
    zExtent: 1
}
