#pragma once

namespace tesmir {

// A 2D box as fractions of the image, (x, y) its top-left corner.
struct Box2DShape {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Takes `other`'s sides; true when any of them moved. Written as inequalities so that a NaN
    // side always counts as moved.
    bool assign(const Box2DShape& other)
    {
        const bool moved = !(other.x == x) || !(other.y == y) || !(other.width == width) || !(other.height == height);
        *this = other;
        return moved;
    }
};

} // namespace tesmir
