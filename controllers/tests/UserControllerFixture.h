#pragma once

#include "CatalogueShow.h"
#include "FakeStation.h"

#include "controllers/ShowController.h"
#include "controllers/generated/ShowUserController.h"
#include "replication/model/QmlPath.h"

#include <QVariant>

namespace tesmir::test {

// A show with one object of every edited class (see CatalogueShow), its show controller and a
// user controller bound to user 1's stack.
class UserControllerFixture {
public:
    UserControllerFixture()
    {
        controller.setShow(&catalogue.show);
        controller.setStation(&station);
        user.setController(&controller);
        user.setUserUid(1);
    }

    ShowCommandStack& stack() const { return *controller.getUserStack(1); }
    // The QML form of the path of a catalogue object ("Target", "TargetList").
    QVariant path(const std::string& name)
    {
        return netrep::model::getPathBetweenObjects(&catalogue.show, catalogue.object(name));
    }

    command::test::CatalogueShow catalogue;
    FakeStation station;
    ShowController controller;
    ShowUserController user;
};

} // namespace tesmir::test
