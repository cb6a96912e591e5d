#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <map>

namespace tesmir::command {

// Pieces of a camera mask as they were before some strokes, so that undoing the strokes costs
// the area they reached rather than a copy of the whole mask. The mask is cut into square tiles;
// a tile is kept the first time a stroke may reach it and dropped again when the strokes left it
// as it was.
class MaskTiles {
public:
    static constexpr int SIDE = 64;

    bool empty() const { return _tiles.empty(); }
    std::size_t count() const { return _tiles.size(); }
    QSize maskSize() const { return _maskSize; }
    void clear();

    // Keeps the tiles of `mask` that meet `region` and are not kept yet. A mask of another size
    // than the one kept so far starts afresh.
    void keep(const QImage& mask, const QRect& region);
    // Forgets the tiles `mask` still holds as kept.
    void dropUnchanged(const QImage& mask);
    // Takes the tiles kept by later strokes that these never reached: what those strokes found
    // there is what these found.
    void absorb(const MaskTiles& later);
    // Puts the kept tiles back into `mask`, which must have the size they were cut from.
    bool restoreInto(QImage& mask) const;

    std::size_t memoryUse() const;

private:
    QRect tileRect(int index) const;
    int columns() const { return (_maskSize.width() + SIDE - 1) / SIDE; }

    QSize _maskSize;
    std::map<int, QImage> _tiles;
};

} // namespace tesmir::command
