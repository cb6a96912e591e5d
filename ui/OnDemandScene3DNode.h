#pragma once

#include <QSGSimpleTextureNode>
#include <QSize>

#include <atomic>
#include <memory>
#include <mutex>

class QOpenGLFramebufferObject;
class QQuickWindow;

namespace Qt3DCore {
class QAspectEngine;
}

namespace Qt3DRender {
class QRenderAspect;
}

namespace tesmir {

class OnDemandScene3DItem;

// What an on-demand scene's item and its scene graph node share for one Qt 3D engine.
struct OnDemandScene3DLink {
    std::mutex mutex;
    // Null once the item is gone.
    OnDemandScene3DItem* item = nullptr;
    // Set when the node ended Qt 3D's rendering.
    bool renderingEnded = false;
    // A frame the aspects processed and Qt 3D has not drawn yet: set while polishing, cleared
    // while synchronising, the GUI thread blocked.
    std::atomic<bool> frameProcessed{false};
};

// The scene graph side of an on-demand Qt 3D scene, on the render thread with the window's
// OpenGL context current: Qt 3D's rendering from its start to its end, and the framebuffer Qt 3D
// draws into, shown as a texture. When the node goes, it hands the engine back to the item, or
// ends it when the item is gone.
class OnDemandScene3DNode : public QSGSimpleTextureNode {
public:
    OnDemandScene3DNode(QQuickWindow* window, std::shared_ptr<OnDemandScene3DLink> link,
        Qt3DCore::QAspectEngine* engine, Qt3DRender::QRenderAspect* renderAspect);
    ~OnDemandScene3DNode() override;

    // Draws the processed frame into a framebuffer of `size` pixels.
    void render(const QSize& size, bool multisample);

private:
    void ensureFramebuffers(const QSize& size, bool multisample);

    QQuickWindow* m_window;
    std::shared_ptr<OnDemandScene3DLink> m_link;
    Qt3DCore::QAspectEngine* m_engine;
    Qt3DRender::QRenderAspect* m_renderAspect;
    std::unique_ptr<QOpenGLFramebufferObject> m_multisampled;
    std::unique_ptr<QOpenGLFramebufferObject> m_resolved;
};

} // namespace tesmir
