#pragma once

#include "ui/tests/WarningFreeTest.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tesmir::test {

inline const QRgb RED = qRgb(255, 0, 0);

// A 400×300 window on the test's display, black, for items placed on its content item.
class SceneTest : public WarningFreeTest {
public:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 300;

protected:
    void SetUp() override
    {
        view.setColor(Qt::black);
        view.resize(WIDTH, HEIGHT);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Lays the item over the whole window.
    void place(QQuickItem& item)
    {
        item.setParentItem(view.contentItem());
        item.setSize({WIDTH, HEIGHT});
    }

    // Renders a frame, with the scene-graph updates of every item that asked for one.
    QImage grab() { return view.grabWindow(); }

    // Whether a pixel within `radius` of (x, y) has the colour, give or take a little.
    static bool colourNear(const QImage& image, int x, int y, QRgb colour, int radius = 2)
    {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (!image.valid(x + dx, y + dy))
                    continue;
                const QRgb pixel = image.pixel(x + dx, y + dy);
                if (std::abs(qRed(pixel) - qRed(colour)) < 40 && std::abs(qGreen(pixel) - qGreen(colour)) < 40
                    && std::abs(qBlue(pixel) - qBlue(colour)) < 40)
                    return true;
            }
        }
        return false;
    }

    QQuickView view;
};

// What each scene-graph update of an item did: the vertices it left, whether it wrote them and
// the colour, and the buffer it wrote into. Sentinels placed before the update show what it left
// untouched; they are taken back out so the frame is drawn as the item meant.
template <class Item>
class Recorded : public Item {
public:
    using Item::Item;

    std::vector<QPointF> vertices;
    const void* vertexBuffer = nullptr;
    bool wroteVertices = false;
    bool wroteColour = false;
    int updates = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, QQuickItem::UpdatePaintNodeData* data) override
    {
        static const QColor SENTINEL(1, 2, 3);
        auto* previous = static_cast<QSGGeometryNode*>(oldNode);
        std::vector<QSGGeometry::Point2D> saved;
        QColor savedColour;
        if (previous) {
            QSGGeometry::Point2D* points = previous->geometry()->vertexDataAsPoint2D();
            saved.assign(points, points + previous->geometry()->vertexCount());
            for (int i = 0; i < previous->geometry()->vertexCount(); ++i)
                points[i].set(-12345, -12345);
            auto* material = static_cast<QSGFlatColorMaterial*>(previous->material());
            savedColour = material->color();
            material->setColor(SENTINEL);
        }
        auto* node = static_cast<QSGGeometryNode*>(Item::updatePaintNode(oldNode, data));
        ++updates;
        QSGGeometry* geometry = node->geometry();
        QSGGeometry::Point2D* points = geometry->vertexDataAsPoint2D();
        auto* material = static_cast<QSGFlatColorMaterial*>(node->material());
        wroteColour = material->color() != SENTINEL;
        if (!wroteColour)
            material->setColor(savedColour);
        wroteVertices = !previous || std::size_t(geometry->vertexCount()) != saved.size()
            || std::any_of(points, points + geometry->vertexCount(), [](const auto& p) { return p.x != -12345; });
        if (!wroteVertices)
            std::copy(saved.begin(), saved.end(), points);
        vertices.clear();
        for (int i = 0; i < geometry->vertexCount(); ++i)
            vertices.emplace_back(points[i].x, points[i].y);
        vertexBuffer = geometry->vertexData();
        return node;
    }
};

} // namespace tesmir::test
