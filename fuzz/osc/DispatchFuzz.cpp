// One received datagram through the TesmirOsc dispatcher, over a show of one object of each
// addressed kind edited on a master stack: it is refused, or applies as at most one undo step,
// and undoing that step gives the show back as it was.
#include "fuzz/support/Fuzz.h"

#include "outputs/osc/ModuleLogger.h"
#include "outputs/osc/OscMessageConverter.h"
#include "outputs/osc/TesmirOscDispatcher.h"

#include "commands/ShowCommandStack.h"
#include "model/show/Action.h"
#include "model/show/ActionArea.h"
#include "model/show/ActionAreaList.h"
#include "model/show/ActionGroup.h"
#include "model/show/ActionGroupList.h"
#include "model/show/ActionList.h"
#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"
#include "model/Logger.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"
#include "replication/Logger.h"
#include "replication/obj/Manager.h"

#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"

namespace tesmir::fuzz {

namespace {

// The "value" key is present even for an empty QVariant, as in the seed of type "T".
QVariantMap arg(const char* type, const QVariant& value)
{
    return {{QStringLiteral("type"), QString::fromLatin1(type)}, {QStringLiteral("value"), value}};
}

Bytes write(const QString& address, const QVariantList& args)
{
    Bytes buffer(512);
    QString error;
    // makePacket writes into the 512 bytes and returns the length used, to which the buffer is
    // then cut.
    buffer.resize(OscMessageConverter::makePacket(
        {{QStringLiteral("address"), address}, {QStringLiteral("args"), args}}, buffer.data(), buffer.size(), error));
    return buffer;
}

// One show with its undo stack and dispatcher, shared by all inputs, so each input has to leave it
// as it found it.
struct Rig {
    Rig()
    {
        show.targetList()->insert(1, [](Target* t) { t->setName(QStringLiteral("Alice")); });
        auto* group = show.actionGroupList()->insert(1, [](ActionGroup* g) { g->setName(QStringLiteral("G")); });
        auto* action = group->actions()->insert(1, [](Action* a) { a->setName(QStringLiteral("A")); });
        int uid = 0;
        // One parameter per type number: uids run from 1 to 12 and types from 0 to 11, so "u" is
        // uid 1 with type 0 and "v" is uid 8 with type 7. The lambda sees uid already incremented,
        // hence the minus one.
        for (const char* name : {"u", "b", "i", "d", "s", "t", "c", "v", "w", "x", "m", "z"}) {
            action->params()->insert(++uid, [&](ActionParam* p) {
                p->setName(QString::fromLatin1(name));
                p->setType(uid - 1);
            });
        }
        show.actionAreaList()->insert(1, [](ActionArea* a) { a->setName(QStringLiteral("Front")); });
        show.moduleList()->insert(1, [](Module* m) { m->setName(QStringLiteral("M")); });
        show.lumivexDeviceList()->insert(1, [](lumivex::Device* d) { d->setName(QStringLiteral("D")); });
        // The stack gets the show only once it is filled, so these objects belong to the state
        // that undo returns to.
        stack.setRoot(&show);
        dispatcher.setShow(&show);
        // The lambda keeps this rig's address, so the rig must not be copied or moved afterwards.
        dispatcher.setEditStackProvider([this] { return &stack; });
    }

    // Serializes the whole show through a temporary manager, so that two states can be compared
    // byte for byte without listing their fields.
    std::string snapshot()
    {
        netrep::obj::Manager manager;
        manager.setRoot(&show);
        flatbuffers::FlatBufferBuilder builder;
        const auto offset = manager.flatbuffersWrite(builder, 0);
        builder.Finish(flatbuffers::Offset<void>(offset), netrep::obj::Manager::flatbuffersIdentifier());
        manager.clearRoot();
        // The bytes are copied out before the builder frees them, and the explicit size keeps zero
        // bytes inside the buffer.
        return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
    }

    Show show;
    ShowCommandStack stack;
    TesmirOscDispatcher dispatcher;
};

// Kept for the whole run and never taken down: at exit its dispatcher's rate-limited lines
// would tell their last count by a clock that the exit may have taken down first.
Rig& rig()
{
    static Rig* made = new Rig;
    return *made;
}

} // namespace

void setUp()
{
    routeLoggers<ModuleLogger>();
    routeLoggers<Logger>();
    routeLoggers<netrep::Logger>();
    // Built after the loggers are routed and ahead of use, so the first call to rig() in an input
    // need not construct it.
    rig();
}

std::vector<Bytes> seeds()
{
    // Taking a float makes f(90) store a float in the QVariant, not an int.
    const auto f = [](float v) { return arg("f", v); };
    return {write(QStringLiteral("/tesmir/targets/Alice/position"), {f(1), f(2), f(3)}),
        write(QStringLiteral("/tesmir/targets/alice/color"), {arg("i", 300), arg("i", -5), arg("i", 128)}),
        write(QStringLiteral("/tesmir/action_groups/G/actions/A/parameters/v"), {f(1), f(2), f(3)}),
        write(QStringLiteral("/tesmir/action_groups/G/actions/A/parameters/t"), {}),
        write(QStringLiteral("/tesmir/action_areas/Front/rotation"), {f(90), f(0), f(0)}),
        write(QStringLiteral("/tesmir/uwb/kit_name"), {arg("s", QStringLiteral("kit"))}),
        write(QStringLiteral("/tesmir/timecode/enabled"), {arg("T", {})})};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    Rig& r = rig();
    // Taken anew for each input, since the rig outlives them all.
    const std::string before = r.snapshot();
    r.dispatcher.dispatchPacket(data, size);
    require(r.stack.count() <= 1, "one message is at most one undo step");
    // Also called when the datagram was refused and the count is 0; the comparison below then
    // checks that a refusal changed nothing.
    r.stack.undo();
    // Drops the undone step, so that the next input's count starts from zero.
    r.stack.clear();
    // Posted events run before the second snapshot, so a change they make to the show is caught in
    // this input and not blamed on the next.
    runPostedEvents();
    requireEqual(before, r.snapshot(), "undoing the message gives the show back");
    return 0;
}
