// JSON text through the bridge with each schema of the program that has a root type: parse,
// verify, print, parse again; the second print must equal the first. The first byte picks the
// schema and, with bit 7, non-strict JSON (as replicated objects read it) for parsing and printing.
#include "fuzz/support/Document.h"
#include "fuzz/support/Fuzz.h"

#include "fbsjson/TJsonParser.h"
#include "net/iface/Logger.h"
#include "net/session/Announcement.h"
#include "net/session/Application.h"
#include "replication/Logger.h"
#include "replication/obj/Manager.h"

#include "netiface/fbs/AddressRc.h"
#include "netiface/fbs/Address_generated.h"
#include "netiface/fbs/InterfaceRc.h"
#include "netiface/fbs/Interface_generated.h"
#include "netrep/obj/fbs/ManagerRc.h"
#include "netrep/obj/fbs/Manager_generated.h"
#include "netrep/obj/fbs/MoveChildRc.h"
#include "netrep/obj/fbs/MoveChild_generated.h"
#include "netrep/obj/fbs/RegisterRc.h"
#include "netrep/obj/fbs/Register_generated.h"
#include "netrep/obj/fbs/ReplicateRc.h"
#include "netrep/obj/fbs/Replicate_generated.h"
#include "netrep/obj/fbs/SwapChildRc.h"
#include "netrep/obj/fbs/SwapChild_generated.h"
#include "netrep/obj/fbs/UnRegisterRc.h"
#include "netrep/obj/fbs/UnRegister_generated.h"
#include "netsession/fbs/NotifyRc.h"
#include "netsession/fbs/Notify_generated.h"

#include <functional>
#include <memory>
#include <string>

namespace tesmir::fuzz {
namespace {

namespace obj = netrep::obj::fbs;

using Parser = std::function<std::shared_ptr<flatbuffers::JsonParser>()>;

// A schema's parser, and whether a root it parsed prints in one order only.
struct Schema {
    Parser parser;
    std::function<bool(const void* root)> printsInOneOrder = [](const void*) { return true; };
};

template <class Root, class... Rc>
Parser pooled()
{
    return [] { return flatbuffers::TJsonParser<Root, Rc...>::get(); };
}

// FlatBuffers sorts a vector of keyed tables with an unstable sort: entries sharing a key may
// swap places at every parse.
bool uniqueIdsAscend(const void* root)
{
    const auto* objects = static_cast<const obj::Manager*>(root)->objects();
    for (flatbuffers::uoffset_t i = 1; objects && i < objects->size(); ++i) {
        if (objects->Get(i - 1)->uniqueId() >= objects->Get(i)->uniqueId())
            return false;
    }
    return true;
}

const std::vector<Schema>& schemas()
{
    static const std::vector<Schema> all{
        {pooled<obj::Manager, obj::ManagerRc>(), uniqueIdsAscend},
        {pooled<obj::Register, obj::RegisterRc>()},
        {pooled<obj::UnRegister, obj::UnRegisterRc>()},
        {pooled<obj::MoveChild, obj::MoveChildRc>()},
        {pooled<obj::SwapChild, obj::SwapChildRc>()},
        {pooled<obj::Replicate, obj::ReplicateRc>()},
        {pooled<netsession::fbs::Notify, netsession::fbs::NotifyRc>()},
        {pooled<netiface::fbs::Address, netiface::fbs::AddressRc>()},
        {pooled<netiface::fbs::Interface, netiface::fbs::InterfaceRc>()},
    };
    return all;
}

constexpr std::uint8_t LOOSE = 0x80;

// The schema's JSON form of a buffer the program wrote.
Bytes seed(int selector, const Bytes& buffer)
{
    std::string json;
    schemas()[std::size_t(selector & ~LOOSE)].parser()->generateText(buffer.data(), json);
    Bytes bytes{std::uint8_t(selector)};
    bytes.insert(bytes.end(), json.begin(), json.end());
    return bytes;
}

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, netiface::Logger>();
}

std::vector<Bytes> seeds()
{
    using netrep::obj::Manager;
    Document document;
    Manager manager;
    manager.setRoot(&document);
    document.fill();
    const auto* folder = document.folders.item(1);
    const auto* iface = document.interfaces.item(1);
    flatbuffers::FlatBufferBuilder builder(1024);
    netsession::Application station;
    station.readSystem();
    station.setAppName(QStringLiteral("tesmir"));
    // A seed is the same every run: its random uid is replaced.
    station.setUid(QStringLiteral("{dc688071-ef98-4d37-bec0-d713b44d89db}"));
    const auto announcement = netsession::Announcement::build(station, 1700000000000);
    return {
        seed(0, finished(builder, manager.flatbuffersWrite(builder, 0), Manager::flatbuffersIdentifier())),
        seed(1, finished(builder, manager.flatbuffersWriteRegister(builder, 3, 9, folder), Manager::flatbuffersRegisterIdentifier())),
        seed(2, finished(builder, manager.flatbuffersWriteUnRegister(builder, 3, 9, 1), Manager::flatbuffersUnRegisterIdentifier())),
        seed(3, finished(builder, manager.flatbuffersWriteMoveChild(builder, 3, 1, 4), Manager::flatbuffersMoveChildIdentifier())),
        seed(4, finished(builder, manager.flatbuffersWriteSwapChild(builder, 3, 1, 2), Manager::flatbuffersSwapChildIdentifier())),
        seed(5 | LOOSE, finished(builder, manager.flatbuffersWriteReplicate(builder, 9, folder), Manager::flatbuffersReplicateIdentifier())),
        seed(6, Bytes(announcement.data(), announcement.data() + announcement.size())),
        seed(7, finished(builder, iface->addresses()->item(1)->flatbuffersWrite(builder, netrep::ALL_ATTRIBUTES, 0),
                    netiface::IAddress::IDENTIFIER)),
        seed(8 | LOOSE, finished(builder, iface->flatbuffersWrite(builder, netrep::ALL_ATTRIBUTES, 0),
                            netiface::IInterface::IDENTIFIER)),
    };
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    const Schema& schema = schemas()[std::size_t(data[0] & ~LOOSE) % schemas().size()];
    const auto parser = schema.parser();
    parser->setStrictJson(!(data[0] & LOOSE));
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (!parser->parse(text.c_str()))
        return 0;
    require(parser->isValid(), "what the bridge parses verifies");
    std::string printed;
    // Strings that are not UTF-8 do not print; the bridge reports that.
    if (!parser->generateText(parser->buffer(), printed))
        return 0;
    require(parser->parse(printed.c_str()), "what the bridge prints parses");
    require(parser->isValid(), "what the bridge parses verifies");
    std::string again;
    require(parser->generateText(parser->buffer(), again), "what the bridge printed once prints again");
    if (schema.printsInOneOrder(parser->root()))
        requireEqual(printed, again, "printing is stable after one round");
    return 0;
}
