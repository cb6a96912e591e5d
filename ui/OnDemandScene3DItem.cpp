#include "ui/OnDemandScene3DItem.h"

#include "ui/OnDemandScene3DNode.h"

#include <Qt3DCore/QAspectEngine>
#include <Qt3DCore/QEntity>
#include <Qt3DInput/QInputAspect>
#include <Qt3DInput/QInputSettings>
#include <Qt3DLogic/QLogicAspect>
#include <Qt3DRender/QRenderAspect>
#include <Qt3DRender/QRenderSettings>
#include <Qt3DRender/QRenderSurfaceSelector>

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace tesmir {

namespace {

// Qt 3D's change arbiter, which hears of every change to a node of the engine's scene.
QObject* changeArbiter(Qt3DCore::QAspectEngine& engine)
{
    const auto objects = engine.findChildren<QObject*>();
    const auto found = std::find_if(objects.begin(), objects.end(), [](QObject* object) {
        return qstrcmp(object->metaObject()->className(), "Qt3DCore::QChangeArbiter") == 0;
    });
    return found == objects.end() ? nullptr : *found;
}

Qt3DRender::QRenderSurfaceSelector* surfaceSelector(Qt3DRender::QRenderSettings* settings)
{
    Qt3DRender::QFrameGraphNode* graph = settings ? settings->activeFrameGraph() : nullptr;
    if (!graph)
        return nullptr;
    if (auto* selector = qobject_cast<Qt3DRender::QRenderSurfaceSelector*>(graph))
        return selector;
    return graph->findChild<Qt3DRender::QRenderSurfaceSelector*>();
}

} // namespace

void endOnDemandScene3DEngine(Qt3DCore::QAspectEngine* engine)
{
    if (!engine)
        return;
    // The engine made its scene its child; the scene's nodes go while the engine's scene lives.
    Qt3DCore::QEntity* scene = engine->rootEntity().data();
    engine->setRootEntity({});
    if (scene && scene->parent() == engine)
        delete scene;
    delete engine;
}

OnDemandScene3DItem::OnDemandScene3DItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::AllButtons);
}

OnDemandScene3DItem::~OnDemandScene3DItem()
{
    if (!m_link)
        return;
    // The scene hears of the item's end (its input's event source) and would tell the item.
    disconnect(m_arbiterConnection);
    bool ended = false;
    {
        const std::lock_guard<std::mutex> lock(m_link->mutex);
        m_link->item = nullptr;
        ended = m_link->renderingEnded;
    }
    // The node ends Qt 3D's rendering, then the engine with its scene (the engine holds it).
    if (!m_rendering || ended)
        endOnDemandScene3DEngine(m_engine);
}

void OnDemandScene3DItem::setEntity(Qt3DCore::QEntity* entity)
{
    if (entity == m_entity)
        return;
    if (m_attached) {
        qWarning("OnDemandScene3D: the scene is set once");
        return;
    }
    m_entity = entity;
    emit entityChanged();
}

void OnDemandScene3DItem::setMultisample(bool multisample)
{
    if (multisample == m_multisample)
        return;
    m_multisample = multisample;
    scheduleFrame();
    emit multisampleChanged();
}

void OnDemandScene3DItem::componentComplete()
{
    QQuickItem::componentComplete();
    startEngine();
}

void OnDemandScene3DItem::startEngine()
{
    m_link = std::make_shared<OnDemandScene3DLink>();
    m_link->item = this;
    // No parent: the engine may outlive the item.
    m_engine = new Qt3DCore::QAspectEngine;
    m_engine->setRunMode(Qt3DCore::QAspectEngine::Manual);
    m_engine->registerAspect(new Qt3DInput::QInputAspect);
    m_engine->registerAspect(new Qt3DLogic::QLogicAspect);
    m_renderAspect = new Qt3DRender::QRenderAspect(Qt3DRender::QRenderAspect::Synchronous);
    m_engine->registerAspect(m_renderAspect);
    QObject* arbiter = changeArbiter(*m_engine);
    m_arbiterFound = arbiter != nullptr;
    if (arbiter)
        m_arbiterConnection = connect(arbiter, SIGNAL(receivedChange()), this, SLOT(sceneChanged()));
    else
        qWarning("OnDemandScene3D: Qt 3D reports no changes; drawing every frame");
    update();
}


// Once the node started Qt 3D's rendering in the window's context.
void OnDemandScene3DItem::attachEntity()
{
    if (!m_engine || !m_entity || m_attached || !window())
        return;
    const auto settings = m_entity->componentsOfType<Qt3DRender::QRenderSettings>();
    m_settings = settings.isEmpty() ? nullptr : settings.first();
    m_surfaceSelector = surfaceSelector(m_settings);
    if (!m_surfaceSelector)
        qWarning("OnDemandScene3D: the scene has no render surface selector");
    else
        m_surfaceSelector->setSurface(window());
    for (auto* input : m_entity->componentsOfType<Qt3DInput::QInputSettings>())
        input->setEventSource(this);
    if (m_settings)
        connect(m_settings, &Qt3DRender::QRenderSettings::renderPolicyChanged, this, &OnDemandScene3DItem::scheduleFrame);
    m_engine->setRootEntity(Qt3DCore::QEntityPtr(m_entity, [](Qt3DCore::QEntity*) {}));
    m_attached = true;
    scheduleFrame();
}

// The scene graph ended Qt 3D's rendering under a living item (its window's scene graph and
// context went). Qt 3D takes no scene from an engine whose rendering ended, so the item stays
// blank and whoever made it makes the scene again.
void OnDemandScene3DItem::renderingLost(Qt3DCore::QAspectEngine* engine)
{
    if (engine != m_engine)
        return;
    m_attached = false;
    emit renderingEnded();
}

void OnDemandScene3DItem::scheduleFrame()
{
    if (m_inFrame)
        m_changedInFrame = true;
    else
        polish();
}

void OnDemandScene3DItem::sceneChanged()
{
    scheduleFrame();
}

bool OnDemandScene3DItem::rendersAlways() const
{
    return !m_arbiterFound || (m_settings && m_settings->renderPolicy() == Qt3DRender::QRenderSettings::Always);
}

QSize OnDemandScene3DItem::pixelSize() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return QSize(std::max(1, int(std::lround(width() * ratio))), std::max(1, int(std::lround(height() * ratio))));
}

// Runs one frame of Qt 3D's aspects on the GUI thread; the next synchronisation draws it.
void OnDemandScene3DItem::updatePolish()
{
    if (!m_attached)
        return;
    m_inFrame = true;
    if (!m_link->frameProcessed) {
        const QSize size = pixelSize();
        if (size != m_targetSize && m_surfaceSelector) {
            m_targetSize = size;
            m_surfaceSelector->setExternalRenderTargetSize(size);
            m_surfaceSelector->setSurfacePixelRatio(float(window()->effectiveDevicePixelRatio()));
        }
        m_engine->processFrame();
        m_link->frameProcessed = true;
    } else {
        // The last frame is not drawn yet; this one follows it.
        m_changedInFrame = true;
    }
    m_inFrame = false;
    update();
    if (m_changedInFrame || rendersAlways()) {
        m_changedInFrame = false;
        // Not from here: polishing again now would process a frame before this one is drawn.
        QMetaObject::invokeMethod(this, &OnDemandScene3DItem::scheduleFrame, Qt::QueuedConnection);
    }
}

QSGNode* OnDemandScene3DItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<OnDemandScene3DNode*>(oldNode);
    if (!m_engine)
        return node;
    if (!node) {
        // The last node ended this engine's rendering.
        if (m_rendering)
            return nullptr;
        node = new OnDemandScene3DNode(window(), m_link, m_engine, m_renderAspect);
        m_rendering = true;
        QMetaObject::invokeMethod(this, &OnDemandScene3DItem::attachEntity, Qt::QueuedConnection);
    }
    if (m_link->frameProcessed.exchange(false)) {
        node->render(m_targetSize, m_multisample);
        QMetaObject::invokeMethod(this, &OnDemandScene3DItem::countFrame, Qt::QueuedConnection);
    }
    node->setRect(boundingRect());
    return node;
}

void OnDemandScene3DItem::countFrame()
{
    ++m_framesDrawn;
    emit framesDrawnChanged();
}

void OnDemandScene3DItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        scheduleFrame();
}

void OnDemandScene3DItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemVisibleHasChanged && value.boolValue))
        scheduleFrame();
}

// Qt 3D's input aspect reads the pointer from the item's events; a frame follows each.
void OnDemandScene3DItem::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    scheduleFrame();
}

void OnDemandScene3DItem::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    scheduleFrame();
}

void OnDemandScene3DItem::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    scheduleFrame();
}

void OnDemandScene3DItem::wheelEvent(QWheelEvent* event)
{
    event->accept();
    scheduleFrame();
}

} // namespace tesmir
