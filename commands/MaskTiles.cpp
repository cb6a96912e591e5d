/*
 * Saves the tiles of a mask that a stroke may reach and paints them back on undo. keep has to run
 * before the stroke changes the mask, dropUnchanged after it. Tiles are numbered row by row, so an
 * index has meaning only for one mask size, and a mask of another size is never compared or
 * restored.
 */
#include "commands/MaskTiles.h"

#include <QPainter>

#include <algorithm>

namespace tesmir::command {

void MaskTiles::clear()
{
    _tiles.clear();
    _maskSize = {};
}

QRect MaskTiles::tileRect(int index) const
{
    const int column = index % columns();
    const int row = index / columns();
    // The last column and row are cut at the mask's edge: with a width of 100, index 1 starts at x
    // 64 and is 36 wide.
    return QRect(column * SIDE, row * SIDE, SIDE, SIDE).intersected(QRect(QPoint(0, 0), _maskSize));
}

void MaskTiles::keep(const QImage& mask, const QRect& region)
{
    if (mask.size() != _maskSize) {
        _tiles.clear();
        _maskSize = mask.size();
    }
    const QRect reached = region.intersected(mask.rect());
    if (reached.isEmpty())
        return;
    for (int row = reached.top() / SIDE; row <= reached.bottom() / SIDE; ++row) {
        for (int column = reached.left() / SIDE; column <= reached.right() / SIDE; ++column) {
            const int index = row * columns() + column;
            // The first copy stays, as a later one could already hold painted pixels.
            if (_tiles.find(index) == _tiles.end())
                _tiles.emplace(index, mask.copy(tileRect(index)));
        }
    }
}

void MaskTiles::dropUnchanged(const QImage& mask)
{
    if (mask.size() != _maskSize)
        return;
    for (auto tile = _tiles.begin(); tile != _tiles.end();) {
        if (mask.copy(tileRect(tile->first)) == tile->second)
            tile = _tiles.erase(tile);
        else
            ++tile;
    }
}

void MaskTiles::absorb(const MaskTiles& later)
{
    if (later._maskSize != _maskSize) {
        if (!_tiles.empty())
            return;
        _maskSize = later._maskSize;
    }
    // emplace skips an index already present, so the older tile wins.
    for (const auto& [index, tile] : later._tiles)
        _tiles.emplace(index, tile);
}

bool MaskTiles::restoreInto(QImage& mask) const
{
    if (mask.size() != _maskSize)
        return false;
    QPainter painter(&mask);
    // Source replaces pixels, alpha included, where the default mode would blend them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const auto& [index, tile] : _tiles)
        painter.drawImage(tileRect(index).topLeft(), tile);
    return true;
}

std::size_t MaskTiles::memoryUse() const
{
    std::size_t bytes = 0;
    for (const auto& entry : _tiles)
        bytes += sizeof(entry) + static_cast<std::size_t>(entry.second.sizeInBytes());
    return bytes;
}

} // namespace tesmir::command
