/*
 * Runs Qt 3D's renderer inside the scene graph's OpenGL context and shows the result as a texture.
 * The constructor makes a first framebuffer and starts the rendering; `render` then sizes the
 * targets, lets Qt 3D draw, resolves the samples if there are any and restores the state the
 * window expects. The destructor shuts the rendering down before it settles, under the link's
 * mutex, who ends the engine on the GUI thread.
 */
#include "ui/OnDemandScene3DNode.h"

#include "ui/OnDemandScene3DItem.h"

#include <Qt3DCore/QAspectEngine>
#include <Qt3DRender/QRenderAspect>

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGTexture>

// Qt 3D draws into a context of our own only through its render aspect's private interface, the
// one Qt's Scene3D uses; Debian ships no private headers, so its four entry points are declared
// here.
namespace Qt3DRender {
// The linker finds these by name and signature, so they must match Qt's exactly; the class is used
// only through the pointer from `get`.
class QRenderAspectPrivate {
public:
    static QRenderAspectPrivate* get(QRenderAspect* aspect);
    void renderInitialize(QOpenGLContext* context);
    void renderSynchronous(bool swapBuffers);
    void renderShutdown();
};
} // namespace Qt3DRender

namespace tesmir {

namespace {

constexpr int SAMPLES = 4;

Qt3DRender::QRenderAspectPrivate* renderer(Qt3DRender::QRenderAspect* aspect)
{
    return Qt3DRender::QRenderAspectPrivate::get(aspect);
}

} // namespace

OnDemandScene3DNode::OnDemandScene3DNode(QQuickWindow* window, std::shared_ptr<OnDemandScene3DLink> link,
    Qt3DCore::QAspectEngine* engine, Qt3DRender::QRenderAspect* renderAspect)
    : m_window(window)
    , m_link(std::move(link))
    , m_engine(engine)
    , m_renderAspect(renderAspect)
{
    setOwnsTexture(true);
    setFiltering(QSGTexture::Linear);
    // Framebuffers hold their rows bottom up.
    setTextureCoordinatesTransform(QSGSimpleTextureNode::MirrorVertically);
    // A 1x1 transparent target gives the node a texture to show until `render` brings the real
    // size.
    ensureFramebuffers(QSize(1, 1), false);
    renderer(m_renderAspect)->renderInitialize(QOpenGLContext::currentContext());
}

OnDemandScene3DNode::~OnDemandScene3DNode()
{
    renderer(m_renderAspect)->renderShutdown();
    m_multisampled.reset();
    m_resolved.reset();
    // The item's destructor clears `item` under the same mutex, so the item cannot go between the
    // test and the posting of the call.
    const std::lock_guard<std::mutex> lock(m_link->mutex);
    m_link->renderingEnded = true;
    if (OnDemandScene3DItem* item = m_link->item) {
        // Qt drops this call if the item dies before it runs; the item's destructor then sees
        // `renderingEnded` and ends the engine itself.
        QMetaObject::invokeMethod(
            item, [item, engine = m_engine] { item->renderingLost(engine); }, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(
            m_engine, [engine = m_engine] { endOnDemandScene3DEngine(engine); }, Qt::QueuedConnection);
    }
}

void OnDemandScene3DNode::render(const QSize& size, bool multisample)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    QSurface* surface = context->surface();
    ensureFramebuffers(size, multisample);
    QOpenGLFramebufferObject* target = m_multisampled ? m_multisampled.get() : m_resolved.get();
    target->bind();
    renderer(m_renderAspect)->renderSynchronous(false);
    // Qt 3D may have made its context current on another surface.
    if (context->surface() != surface)
        context->makeCurrent(surface);
    // The scene graph samples the single-sample texture, so the multisampled picture is resolved
    // into it.
    if (m_multisampled)
        QOpenGLFramebufferObject::blitFramebuffer(m_resolved.get(), m_multisampled.get());
    QOpenGLFramebufferObject::bindDefault();
    m_window->resetOpenGLState();
    // The texture object stays the same while its content changes, so the node has to announce the
    // new picture.
    markDirty(QSGNode::DirtyMaterial);
}

void OnDemandScene3DNode::ensureFramebuffers(const QSize& size, bool multisample)
{
    // Compared below in place of the request: without blit support, a wish for multisampling would
    // otherwise rebuild the buffers at every frame.
    const bool sampled = multisample && QOpenGLFramebufferObject::hasOpenGLFramebufferBlit();
    if (m_resolved && m_resolved->size() == size && bool(m_multisampled) == sampled)
        return;
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    m_resolved = std::make_unique<QOpenGLFramebufferObject>(size, format);
    m_multisampled.reset();
    if (sampled) {
        format.setSamples(SAMPLES);
        m_multisampled = std::make_unique<QOpenGLFramebufferObject>(size, format);
    }
    // Nothing shows until Qt 3D's first frame.
    m_resolved->bind();
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    gl->glClearColor(0, 0, 0, 0);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    QOpenGLFramebufferObject::bindDefault();
    const GLuint texture = m_resolved->texture();
    // The node owns this wrapper and deletes the former one here; the OpenGL texture itself
    // belongs to `m_resolved`.
    setTexture(m_window->createTextureFromNativeObject(
        QQuickWindow::NativeObjectTexture, &texture, 0, size, QQuickWindow::TextureHasAlphaChannel));
}

} // namespace tesmir
