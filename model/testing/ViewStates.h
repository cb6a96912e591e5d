/*
 * Does for the view states of a layout what a selector byte and a set of samples need:
 * makeViewState picks a class and returns it at its defaults, and viewStateSamples returns one
 * filled object per class. Each sample carries the selector that makes its class, so the numbers
 * there must follow the cases of the switch. Callers own the objects they get from either
 * function.
 */
#pragma once

#include "model/layout/ActionAreaView.h"
#include "model/layout/ActionEditorView.h"
#include "model/layout/ActionView.h"
#include "model/layout/AppLogView.h"
#include "model/layout/CameraVideoView.h"
#include "model/layout/ModuleView.h"
#include "model/layout/ShowExplorerView.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tesmir::testing {

// The view states of a layout area, as a reader of a show file meets them: a selector byte picks
// the class, the rest is that class's own table.
constexpr std::uint8_t VIEW_STATE_CLASSES = 7;

inline std::unique_ptr<netrep::model::Object> makeViewState(std::uint8_t selector)
{
    // The remainder makes every byte valid: 7 gives a CameraVideoView again, and 255 gives 3, a
    // ModuleView. The count and the cases have to change together, or a new case is never reached.
    switch (selector % VIEW_STATE_CLASSES) {
    case 0:
        return std::make_unique<CameraVideoView>();
    case 1:
        return std::make_unique<ShowExplorerView>();
    case 2:
        return std::make_unique<ActionEditorView>();
    case 3:
        return std::make_unique<ModuleView>();
    case 4:
        return std::make_unique<ActionView>();
    case 5:
        return std::make_unique<ActionAreaView>();
    // Only 6 arrives here.
    default:
        return std::make_unique<AppLogView>();
    }
}

using ViewStateSample = std::pair<std::uint8_t, std::unique_ptr<netrep::model::Object>>;

// One view state per class with every property away from its default, uid maps included.
inline std::vector<ViewStateSample> viewStateSamples()
{
    std::vector<ViewStateSample> samples;
    auto video = std::make_unique<CameraVideoView>();
    video->setShowActionAreas(true);
    // Order matters: each camera uid follows the device uid it belongs with, 2 under device 3 and
    // then 1 under device 5. That gives the uid map two entries and leaves device 5 with camera 1
    // as the current choice.
    video->setDeviceUid(3);
    video->setCameraUid(2);
    video->setDeviceUid(5);
    video->setCameraUid(1);
    samples.emplace_back(0, std::move(video));

    auto explorer = std::make_unique<ShowExplorerView>();
    explorer->setCategory(3);
    explorer->setShowDescriptionExpanded(false);
    explorer->setShowWayfellExpanded(false);
    // The device is again set before its camera, here with a single pair.
    explorer->setDeviceUid(5);
    explorer->setCameraUid(1);
    explorer->setTrackerUid(2);
    explorer->setTrackerTransformExpanded(false);
    explorer->setTargetUid(4);
    explorer->setTargetDescriptionExpanded(false);
    explorer->setActionAreaUid(7);
    explorer->setActionAreaTransformExpanded(false);
    explorer->setVornMatcherExpanded(false);
    explorer->setVornActionAreaExpanded(false);
    samples.emplace_back(1, std::move(explorer));

    auto editor = std::make_unique<ActionEditorView>();
    editor->setDisplayTextEditor(false);
    editor->setDisplayDocumentation(false);
    // The view stops following the global uid and gets one of its own, so the sample has both the
    // flag and the uid to carry.
    editor->setUseGlobalActionScriptUid(false);
    editor->setActionScriptUid(9);
    editor->setCurrentToolUid(2);
    editor->setDebugActionEnabled(true);
    samples.emplace_back(2, std::move(editor));

    auto modules = std::make_unique<ModuleView>();
    modules->setUseGlobalModuleUid(false);
    modules->setModuleUid(4);
    samples.emplace_back(3, std::move(modules));

    auto actions = std::make_unique<ActionView>();
    actions->setActionGroupExpanded(true);
    actions->setUseGlobalActionUid(false);
    // The same pattern as device and camera: action 6 goes with group 2, then action 1 with group
    // 3, which stays current.
    actions->setActionGroupUid(2);
    actions->setActionUid(6);
    actions->setActionGroupUid(3);
    actions->setActionUid(1);
    samples.emplace_back(4, std::move(actions));

    auto areas = std::make_unique<ActionAreaView>();
    areas->setUseGlobalActionAreaUid(false);
    areas->setActionAreaUid(8);
    samples.emplace_back(5, std::move(areas));

    auto log = std::make_unique<AppLogView>();
    log->setTimestampEnabled(false);
    log->setDayEnabled(true);
    log->setCategoryInLog(false);
    log->setAutoScroll(false);
    // The accented letters take two bytes each in UTF-8, so these 10 characters fill 12 bytes in a
    // flatbuffers string. Code that mixes up the two lengths or assumes ASCII would damage the
    // text.
    log->setCategoryFilter(QStringLiteral("tesmir.\u00e9t\u00e9"));
    samples.emplace_back(6, std::move(log));
    return samples;
}

} // namespace tesmir::testing
