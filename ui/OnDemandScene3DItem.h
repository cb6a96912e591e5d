#pragma once

#include <Qt3DCore/QEntity>

#include <QQuickItem>
#include <QSize>

#include <memory>

namespace Qt3DCore {
class QAspectEngine;
} // namespace Qt3DCore

namespace Qt3DRender {
class QRenderAspect;
class QRenderSettings;
class QRenderSurfaceSelector;
} // namespace Qt3DRender

namespace tesmir {

struct OnDemandScene3DLink;

// Ends an engine of an on-demand scene and the scene it holds, on the GUI thread.
void endOnDemandScene3DEngine(Qt3DCore::QAspectEngine* engine);

// A Qt 3D scene drawn into the window only when it changed. Qt's Scene3D asks its window for a
// new frame after every frame, so an idle scene costs a core; this item runs Qt 3D's aspects
// frame by frame (manual run mode) and only when a node of the scene changed, the item was
// resized, the pointer moved over it or the scene's render policy is "always". Qt 3D then draws
// into a framebuffer the scene graph shows. The entity's render settings must hold a frame graph
// with a render surface selector (a forward renderer does).
class OnDemandScene3DItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(Qt3DCore::QEntity* entity READ entity WRITE setEntity NOTIFY entityChanged)
    Q_PROPERTY(bool multisample READ multisample WRITE setMultisample NOTIFY multisampleChanged)
    // Frames Qt 3D drew since the item was made.
    Q_PROPERTY(int framesDrawn READ framesDrawn NOTIFY framesDrawnChanged)
    Q_CLASSINFO("DefaultProperty", "entity")

public:
    explicit OnDemandScene3DItem(QQuickItem* parent = nullptr);
    ~OnDemandScene3DItem() override;

    Qt3DCore::QEntity* entity() const { return m_entity; }
    void setEntity(Qt3DCore::QEntity* entity);
    bool multisample() const { return m_multisample; }
    void setMultisample(bool multisample);
    int framesDrawn() const { return m_framesDrawn; }

signals:
    void entityChanged();
    void multisampleChanged();
    void framesDrawnChanged();
    // Qt 3D's rendering ended with the window's scene graph; the item draws nothing more.
    void renderingEnded();

protected:
    void componentComplete() override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private slots:
    void sceneChanged();

private:
    friend class OnDemandScene3DNode;

    void scheduleFrame();
    void startEngine();
    void attachEntity();
    void renderingLost(Qt3DCore::QAspectEngine* engine);
    void countFrame();
    QSize pixelSize() const;
    bool rendersAlways() const;

    Qt3DCore::QEntity* m_entity = nullptr;
    bool m_multisample = true;
    int m_framesDrawn = 0;

    // GUI thread. The engine belongs to the item until its rendering starts; from then on the
    // scene graph node ends it (Qt 3D's rendering ends on the render thread first).
    Qt3DCore::QAspectEngine* m_engine = nullptr;
    Qt3DRender::QRenderAspect* m_renderAspect = nullptr;
    Qt3DRender::QRenderSettings* m_settings = nullptr;
    Qt3DRender::QRenderSurfaceSelector* m_surfaceSelector = nullptr;
    QMetaObject::Connection m_arbiterConnection;
    bool m_arbiterFound = false;
    bool m_rendering = false;
    bool m_attached = false;
    bool m_inFrame = false;
    bool m_changedInFrame = false;
    QSize m_targetSize;
    std::shared_ptr<OnDemandScene3DLink> m_link;
};

} // namespace tesmir
