/*
 * Builds a small show in memory together with the controllers needed to edit it, as a base for
 * test fixtures. The constructor fills the show first and connects the controllers afterwards, so
 * an edit passes from the user controller through the show controller to the stack of user 1. The
 * pointers it keeps refer to objects in the show's lists and must not be used once a test has
 * erased the object.
 */
#pragma once

#include "controllers/ShowController.h"
#include "controllers/tests/FakeStation.h"
#include "controllers/generated/ShowUserController.h"
#include "model/show/Action.h"
#include "model/show/ActionArea.h"
#include "model/show/ActionAreaList.h"
#include "model/show/ActionGroup.h"
#include "model/show/ActionGroupList.h"
#include "model/show/ActionList.h"
#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"
#include "model/show/Timecode.h"
#include "model/layout/UserList.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"

#include "replication/obj/Manager.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <vector>

namespace tesmir::test {

// A show with a few objects of every addressed kind, edited as the program edits it: through
// the show controller, on the stack of user 1 (the station's designated user), bound by a user
// controller.
struct TesmirOscShow {
    TesmirOscShow()
    {
        // The same uid 1 is used below for the user controller and in stack.
        show.userList()->insert(1);
        alice = target(1, "Alice");
        mainStage = target(2, "Main Stage");
        // These two names differ only in case. Feedback addresses are written in lower case, so
        // both would come out as a and have to be told apart.
        upperA = target(3, "A");
        lowerA = target(4, "a");
        group = show.actionGroupList()->insert(1, [](ActionGroup* g) { g->setName(QStringLiteral("Lights")); });
        action = group->actions()->insert(1, [](Action* a) { a->setName(QStringLiteral("Fade")); });
        area = show.actionAreaList()->insert(1, [](ActionArea* a) { a->setName(QStringLiteral("Front")); });
        module = show.moduleList()->insert(1, [](Module* m) { m->setName(QStringLiteral("Lamp Desk")); });
        device = show.lumivexDeviceList()->insert(1, [](lumivex::Device* d) { d->setName(QStringLiteral("Cam Left")); });
        camera = device->cameras()->insert(1, [](lumivex::Camera* c) { c->setName(QStringLiteral("Ir 1")); });

        controller.setShow(&show);
        controller.setStation(&station);
        user.setController(&controller);
        user.setUserUid(1);
    }

    // Lets tests pass plain literals; the converted QString selects the overload below.
    Target* target(std::uint32_t uid, const char* name) { return target(uid, QString::fromUtf8(name)); }
    Target* target(std::uint32_t uid, const QString& name)
    {
        return show.targetList()->insert(uid, [&name](Target* t) { t->setName(name); });
    }

    // Adds to the one action of the fixture, so each uid can be used once. Without a value the
    // parameter gets an invalid QVariant.
    ActionParam* param(std::uint32_t uid, const char* name, fbs::ActionParamType type, const QVariant& value = {})
    {
        return action->params()->insert(uid, [&](ActionParam* p) {
            p->setName(QString::fromUtf8(name));
            p->setType(type);
            p->setValue(value);
        });
    }

    // The whole tree as the show file holds it.
    std::vector<std::uint8_t> snapshot()
    {
        netrep::obj::Manager manager;
        manager.setRoot(&show);
        flatbuffers::FlatBufferBuilder builder;
        const auto offset = manager.flatbuffersWrite(builder, 0);
        builder.Finish(flatbuffers::Offset<void>(offset), netrep::obj::Manager::flatbuffersIdentifier());
        // The show is a member of this fixture, not the manager's, so it is released before the
        // local manager is destroyed.
        manager.clearRoot();
        // Copies the bytes out before the builder frees its buffer.
        return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
    }

    // Dereferenced unchecked, which relies on user 1 having been inserted by the constructor.
    ShowCommandStack& stack() const { return *controller.getUserStack(1); }
    // What the dispatcher is given: the user controller of the designated user.
    netrep::command::IStack* editStack() { return &user; }

    // Declared before the controllers so that it outlives them: destruction runs in reverse, from
    // user over controller and station to the show.
    Show show;
    Target* alice = nullptr;
    Target* mainStage = nullptr;
    Target* upperA = nullptr;
    Target* lowerA = nullptr;
    ActionGroup* group = nullptr;
    Action* action = nullptr;
    ActionArea* area = nullptr;
    Module* module = nullptr;
    lumivex::Device* device = nullptr;
    lumivex::Camera* camera = nullptr;
    FakeStation station;
    ShowController controller;
    ShowUserController user;
};

} // namespace tesmir::test
