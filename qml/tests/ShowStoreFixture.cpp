/*
 * Joins a show, a fake station and a show controller directly, without the application object, and
 * reports the resulting histories and rows. The constructor fills the show once; reset() restores
 * the histories, the station's calls and the designated user, but not the show's content.
 */
#include "ShowStoreFixture.h"

#include "lumivex/DeviceList.h"
#include "model/show/ActionAreaList.h"
#include "model/layout/UserList.h"
#include "model/layout/UserScreenList.h"
#include "replication/model/QmlPath.h"

namespace tesmir::test {

bool QmlStation::saveShowAs(const QString& path)
{
    // The path changes and is announced before the base call, so this happens whatever that call
    // returns.
    _showPath = path;
    emit showPathChanged();
    return FakeStation::saveShowAs(path);
}

ShowStoreFixture::ShowStoreFixture()
{
    for (uint uid : {1u, 2u})
        show.userList()->insert(uid)->screenList()->insert(1)->setFullScreenView(2);
    const std::pair<uint, const char*> areas[] = {{1, "first"}, {2, "second"}, {3, "third"}};
    for (const auto& [uid, name] : areas)
        show.actionAreaList()->insert(uid)->setName(name);
    show.lumivexDeviceList()->insert(1);
    station.reference.setList(show.userList());
    controller.setShow(&show);
    controller.setStation(&station);
    // Comes last because it designates user 1 through the list and uses the controller wired
    // above.
    reset();
}

void ShowStoreFixture::reset()
{
    controller.doForeach([](ShowCommandStack& stack) { stack.clear(); });
    station.calls.clear();
    station.succeeds = true;
    designate(1);
}

void ShowStoreFixture::designate(uint userUid)
{
    station.reference.setRefId(userUid);
}

QString ShowStoreFixture::undoText() const
{
    // Reads user 1's stack alone, whereas undoCount() adds up the stacks of the users.
    const ShowCommandStack* stack = controller.getUserStack(1);
    return stack ? stack->undoText() : QString();
}

int ShowStoreFixture::undoCount() const
{
    int count = 0;
    controller.doForeach([&count](ShowCommandStack& stack) { count += stack.index(); });
    return count;
}

QVariant ShowStoreFixture::path(const QString& name) const
{
    const netrep::obj::ObjectNode* objects[] = {&show, show.actionAreaList(), show.lumivexDeviceList()->item(1),
        show.userList()->item(1)->screenList()->item(1)};
    // Matches objects by position, so both arrays and the loop's bound of 4 must change together.
    const QString names[] = {"Show", "ActionAreaList", "LumivexDevice", "UserScreen"};
    for (int i = 0; i < 4; ++i) {
        if (names[i] == name)
            return netrep::model::getPathBetweenObjects(&show, objects[i]);
    }
    return {};
}

QStringList ShowStoreFixture::actionAreas() const
{
    QStringList areas;
    // A row reads as uid and name, such as "1 first".
    for (const auto& row : show.actionAreaList()->rows())
        areas << QString::number(row.uid) + " " + row.item->name();
    return areas;
}

} // namespace tesmir::test
