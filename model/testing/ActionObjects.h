/*
 * Makes, reads and fills show objects by selector byte. makeActionObject turns the byte into an
 * empty object, readActionObject loads a buffer into it, and actionObjectSamples returns filled
 * objects, each paired with the selector of its class. The numbers in the samples and the cases of
 * the switch are written separately and must be kept in step, or a sample's table would be read
 * into the wrong class.
 */
#pragma once

#include "model/show/ActionGroup.h"
#include "model/show/ActionScript.h"
#include "model/show/Module.h"
#include "model/show/Vorn.h"

#include "replication/Flags.h"

#include <QColor>
#include <QRect>
#include <QVector3D>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tesmir::testing {

// The show objects that engines, scripts and modules fill, as a reader of outside bytes meets
// them: a selector byte picks the class, the rest is that class's own table.
constexpr std::uint8_t ACTION_OBJECT_CLASSES = 6;

inline std::unique_ptr<netrep::model::Object> makeActionObject(std::uint8_t selector)
{
    // The remainder lets any byte pick a class: 6 gives a Vorn again, and 255 gives 3, an
    // ActionGroup. A new class needs a higher count as well as a case, and changing the count
    // changes what selectors from 6 up pick.
    switch (selector % ACTION_OBJECT_CLASSES) {
    case 0:
        return std::make_unique<Vorn>();
    case 1:
        return std::make_unique<Module>();
    case 2:
        return std::make_unique<Action>();
    case 3:
        return std::make_unique<ActionGroup>();
    case 4:
        return std::make_unique<ActionParam>();
    // Reached by 5 alone; as the default it also gives every path a return value.
    default:
        return std::make_unique<ActionScript>();
    }
}

// Reads `buffer` into `object` as its own table; false when the object refuses it.
inline bool readActionObject(netrep::model::Object& object, const netrep::Buffer& buffer)
{
    const auto* root = object.flatbuffersReadRoot(buffer);
    // The null check comes first, so a refused root never reaches flatbuffersRead.
    return root && object.flatbuffersRead(root, 0);
}

using Sample = std::pair<std::uint8_t, std::unique_ptr<netrep::model::Object>>;

// One filled object per class, and parameters holding a string, a colour and struct values.
inline std::vector<Sample> actionObjectSamples()
{
    std::vector<Sample> samples;
    auto vorn = std::make_unique<Vorn>();
    vorn->setTrackerEngineFrequency(30);
    vorn->setTrackerEngine2dMode(true);
    vorn->setAddress("10.0.0.9");
    vorn->setEnableUwbTags(false);
    // Moving hands the object over to the sample and leaves the local pointer null, so all setters
    // have to run before this.
    samples.emplace_back(0, std::move(vorn));

    auto module = std::make_unique<Module>();
    module->setName("psn");
    module->setPluginUidBuiltIn(fbs::ModuleBuiltInUid::Psn);
    module->setEnabled(false);
    module->setScriptErrorMessage("m");
    module->setConnectionState(3);
    // All eight bytes differ, so a value cut to 32 bits or with its bytes swapped would not
    // compare equal.
    module->setTxBytesTotal(0x1122334455667788ull);
    module->setPacketSentCount(4);
    module->setInfoMessage("up");
    module->setFunctionNames({"send", "open"});
    // Next to a filled list of function names, this one is empty, so one sample covers both.
    module->setCallbackNames({});
    samples.emplace_back(1, std::move(module));

    auto action = std::make_unique<Action>();
    action->setName("light");
    action->setScriptUid(2);
    action->setEnabled(false);
    action->setScriptError("TypeError", "x", 7, "at f");
    samples.emplace_back(2, std::move(action));

    auto group = std::make_unique<ActionGroup>();
    group->setName("stage");
    group->setEnabled(false);
    samples.emplace_back(3, std::move(group));

    const std::pair<fbs::ActionParamType, QVariant> values[] = {
        {fbs::ActionParamType::String, QString("text")},
        {fbs::ActionParamType::Color, QColor(10, 20, 30, 40)},
        {fbs::ActionParamType::Vector3D, QVector3D(1, 2, 3)},
        {fbs::ActionParamType::Int, -5},
        {fbs::ActionParamType::Undefined, QRect(1, 2, 3, 4)},
    };
    // Five samples share selector 4, one per kind of value, which makes ten in all. Each pass
    // makes a new parameter because the last one was moved away.
    for (const auto& [type, value] : values) {
        auto param = std::make_unique<ActionParam>();
        param->setName("p");
        param->setCategory("c");
        param->setType(type);
        param->setUseSwitch(true);
        param->setValue(value);
        samples.emplace_back(4, std::move(param));
    }

    auto script = std::make_unique<ActionScript>();
    script->setName("follow");
    script->setCategory("targets");
    script->setScript("function onEnter(t) { return t; }");
    script->setLiveTestEnabled(true);
    samples.emplace_back(5, std::move(script));
    return samples;
}

} // namespace tesmir::testing
