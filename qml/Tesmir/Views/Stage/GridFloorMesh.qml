import Qt3D.Extras 2.15

// The floor's quad: its shader spreads it over the whole viewport.
PlaneMesh {
    width: 2
    height: 2
}
