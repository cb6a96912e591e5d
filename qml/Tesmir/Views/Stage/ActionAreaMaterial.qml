import Qt3D.Render 2.15

// An area's look; the effect comes from the area list, one for all.
Material {
    id: root

    property color gradientColor: Qt.rgba(1, 0, 0, 0.5)
    property real gradientWidth: 0.5
    property color outlineColor: "#FFC107"
    property real outlineWidth: 0.05
    property color floorColor: Qt.rgba(1, 0, 0, 0.5)

    parameters: [
        Parameter { name: "gradientColor"; value: root.gradientColor },
        Parameter { name: "gradientWidth"; value: root.gradientWidth },
        Parameter { name: "outlineColor"; value: root.outlineColor },
        Parameter { name: "outlineWidth"; value: root.outlineWidth },
        Parameter { name: "floorColor"; value: root.floorColor }
    ]
}
