// Every command reader, each command pushed alone or inside a macro on a stack over a small
// document; then everything is undone, and the document must be as it was.
#include "fuzz/support/Document.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Records.h"
#include "fuzz/support/TreeState.h"

#include "net/iface/Logger.h"
#include "replication/Logger.h"
#include "replication/command/EraseCommand.h"
#include "replication/command/InsertCommand.h"
#include "replication/command/MacroCommand.h"
#include "replication/command/MethodCommand.h"
#include "replication/command/MoveCommand.h"
#include "replication/command/PropertyCommand.h"
#include "replication/command/Stack.h"
#include "replication/command/SwapCommand.h"
#include "replication/command/UniqueCommand.h"

#include <functional>
#include <memory>

namespace tesmir::fuzz {
namespace {

using netrep::command::Command;
using netrep::obj::Path;

template <class Base, std::uint32_t Key>
class Keyed : public Base {
public:
    using Base::Base;
    std::uint32_t key() const override { return Key; }
};

using SetName = Keyed<netrep::command::PropertyCommand<Folder, QString, &Folder::name, &Folder::setName>, 0xF0000001>;
using SetWeight = Keyed<netrep::command::PropertyCommand<Folder, int, &Folder::weight, &Folder::setWeight>, 0xF0000002>;
using SetRatio = Keyed<netrep::command::PropertyCommand<Folder, double, &Folder::ratio, &Folder::setRatio>, 0xF0000003>;
using SetEnabled = Keyed<netrep::command::PropertyCommand<Folder, bool, &Folder::enabled, &Folder::setEnabled>, 0xF0000004>;
using SetCount = Keyed<netrep::command::PropertyCommand<Folder, qlonglong, &Folder::count, &Folder::setCount>, 0xF0000005>;
using SetColour = Keyed<netrep::command::PropertyCommand<Folder, QColor, &Folder::colour, &Folder::setColour>, 0xF0000006>;
using SetPosition =
    Keyed<netrep::command::PropertyCommand<Folder, QVector3D, &Folder::position, &Folder::setPosition>, 0xF0000007>;
using SetArea = Keyed<netrep::command::PropertyCommand<Folder, QRectF, &Folder::area, &Folder::setArea>, 0xF0000008>;
using SetLeafName = Keyed<netrep::command::PropertyCommand<Leaf, QString, &Leaf::name, &Leaf::setName>, 0xF0000009>;

// Gives a folder the name and weight of its two arguments; undo gives back what it had.
class Retitle : public netrep::command::MethodCommand<Folder> {
public:
    using MethodCommand::MethodCommand;
    std::uint32_t key() const override { return 0xF000000A; }

    void redoMethod(Folder* folder, const std::uint32_t&) override
    {
        if (arguments.size() != 2) {
            setObsolete(true);
            return;
        }
        _name = folder->name();
        _weight = folder->weight();
        folder->setName(arguments[0].toString());
        folder->setWeight(arguments[1].toInt());
    }
    void undoMethod(Folder* folder, const std::uint32_t&) override
    {
        folder->setName(_name);
        folder->setWeight(_weight);
    }

private:
    QString _name;
    int _weight = 0;
};

using Unique = netrep::command::UniqueCommand;
using InsertFolder = Keyed<netrep::command::InsertCommand<FolderList>, 0xF0000010>;
using InsertLeaf = Keyed<netrep::command::InsertCommand<LeafList>, 0xF0000011>;
using InsertInterface = Keyed<netrep::command::InsertCommand<netiface::InterfaceList>, 0xF0000012>;
using MoveFolder = Keyed<netrep::command::MoveCommand<FolderList>, 0xF0000013>;
using MoveLeaf = Keyed<netrep::command::MoveCommand<LeafList>, 0xF0000014>;
using SwapFolder = Keyed<netrep::command::SwapCommand<FolderList>, 0xF0000015>;
using SwapLeaf = Keyed<netrep::command::SwapCommand<LeafList>, 0xF0000016>;
using EraseFolder = Keyed<netrep::command::EraseCommand<FolderList>, 0xF0000017>;
using EraseLeaf = Keyed<netrep::command::EraseCommand<LeafList>, 0xF0000018>;
using EraseInterface = Keyed<netrep::command::EraseCommand<netiface::InterfaceList>, 0xF0000019>;

// Each command class: a blank command for a reader to fill, and a sample as an editor would make
// it for the filled document. The kind of a record picks one.
struct CommandClass {
    std::function<Command*(Command* parent)> blank;
    std::function<Command*()> sample;
};

const std::vector<CommandClass>& classes()
{
    static const std::vector<CommandClass> all{
        {[](Command* parent) -> Command* { return new SetName({}, {}, parent); },
            [] { return new SetName({2, 1}, QStringLiteral("renamed")); }},
        {[](Command* parent) -> Command* { return new SetWeight({}, {}, parent); },
            [] { return new SetWeight({2, 2}, 42); }},
        {[](Command* parent) -> Command* { return new SetRatio({}, {}, parent); },
            [] { return new SetRatio({2, 3}, 0.75); }},
        {[](Command* parent) -> Command* { return new SetEnabled({}, {}, parent); },
            [] { return new SetEnabled({2, 1}, false); }},
        {[](Command* parent) -> Command* { return new SetCount({}, {}, parent); },
            [] { return new SetCount({2, 2}, -5); }},
        {[](Command* parent) -> Command* { return new SetColour({}, {}, parent); },
            [] { return new SetColour({2, 1}, QColor(Qt::red)); }},
        {[](Command* parent) -> Command* { return new SetPosition({}, {}, parent); },
            [] { return new SetPosition({2, 3}, QVector3D(1, 2, 3)); }},
        {[](Command* parent) -> Command* { return new SetArea({}, {}, parent); },
            [] { return new SetArea({2, 2}, QRectF(0, 0, 10, 10)); }},
        {[](Command* parent) -> Command* { return new SetLeafName({}, {}, parent); },
            [] { return new SetLeafName({2, 3, 1, 2}, QStringLiteral("renamed leaf")); }},
        {[](Command* parent) -> Command* { return new Retitle(parent); },
            [] { return new Retitle({2, 1}, {QStringLiteral("retitled"), 5}); }},
        {[](Command* parent) -> Command* { return new Unique(parent); }, [] { return new Unique(7); }},
        {[](Command* parent) -> Command* { return new InsertFolder({}, 0, {}, parent); },
            [] {
                return new InsertFolder({2}, 0, QStringLiteral(R"({"name":"new","weight":3,"ratio":0.5,"colour":"#102030"})"));
            }},
        {[](Command* parent) -> Command* { return new InsertLeaf({}, 0, {}, parent); },
            [] { return new InsertLeaf({2, 1, 1}, 5, QStringLiteral(R"({"name":"inserted","weight":-1})")); }},
        {[](Command* parent) -> Command* { return new InsertInterface({}, 0, {}, parent); },
            [] { return new InsertInterface({1}, 0, QString()); }},
        {[](Command* parent) -> Command* { return new MoveFolder({}, 0, 0, parent); },
            [] { return new MoveFolder({2}, 1, 8); }},
        {[](Command* parent) -> Command* { return new MoveLeaf({}, 0, 0, parent); },
            [] { return new MoveLeaf({2, 2, 1}, 1, 4); }},
        {[](Command* parent) -> Command* { return new SwapFolder({}, 0, 0, parent); },
            [] { return new SwapFolder({2}, 1, 3); }},
        {[](Command* parent) -> Command* { return new SwapLeaf({}, 0, 0, parent); },
            [] { return new SwapLeaf({2, 3, 1}, 1, 3); }},
        {[](Command* parent) -> Command* { return new EraseFolder({}, 0, parent); },
            [] { return new EraseFolder({2}, 2); }},
        {[](Command* parent) -> Command* { return new EraseLeaf({}, 0, parent); },
            [] { return new EraseLeaf({3}, 0); }},
        {[](Command* parent) -> Command* { return new EraseInterface({}, 0, parent); },
            [] { return new EraseInterface({1}, 1); }},
    };
    return all;
}

// A record whose kind has this bit goes into the macro being built.
constexpr std::uint8_t IN_MACRO = 0x80;

const CommandClass& classOf(std::uint8_t kind)
{
    return classes()[std::size_t(kind & ~IN_MACRO) % classes().size()];
}

// Reads the record into a blank command as a receiver would: verified root, then the table.
bool readInto(Command& command, const Record& record)
{
    const AlignedBytes bytes(record.data, record.size);
    const auto* table = command.flatbuffersReadRoot(netrep::Buffer{bytes.data(), bytes.size()});
    return table && command.flatbuffersRead(table, 0);
}

// Pushes every record's command, alone or gathered in macros, and the macro still open.
void pushAll(netrep::command::Stack& stack, const std::uint8_t* data, std::size_t size)
{
    std::unique_ptr<netrep::command::MacroCommand> macro;
    const auto closeMacro = [&] {
        if (macro && macro->childCount() > 0)
            stack.push(macro.release());
        macro.reset();
    };
    RecordReader reader(data, size);
    Record record;
    while (reader.next(record)) {
        const auto& blank = classOf(record.kind).blank;
        if (!(record.kind & IN_MACRO)) {
            closeMacro();
            std::unique_ptr<Command> command(blank(nullptr));
            if (readInto(*command, record))
                stack.push(command.release());
            continue;
        }
        // A child cannot leave its parent once made: the record is read on its own first.
        std::unique_ptr<Command> probe(blank(nullptr));
        if (!readInto(*probe, record))
            continue;
        if (!macro)
            macro = std::make_unique<netrep::command::MacroCommand>();
        readInto(*blank(macro.get()), record);
    }
    closeMacro();
}

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, netiface::Logger>();
}

// Each sample alone, all of them alone in a row, and a macro of edits that build on each other:
// rename folder 1, insert a leaf, move a leaf of folder 2, erase folder 2.
std::vector<Bytes> seeds()
{
    const auto sample = [](std::size_t kind) { return ownBuffer(*std::unique_ptr<Command>(classes()[kind].sample())); };
    std::vector<Bytes> seeds;
    RecordWriter row;
    for (std::size_t kind = 0; kind < classes().size(); ++kind) {
        seeds.push_back(RecordWriter().add(std::uint8_t(kind), sample(kind)).bytes());
        row.add(std::uint8_t(kind), sample(kind));
    }
    seeds.push_back(row.bytes());
    RecordWriter macro;
    for (const std::size_t kind : {0, 12, 15, 18})
        macro.add(std::uint8_t(kind | IN_MACRO), sample(kind));
    seeds.push_back(macro.bytes());
    return seeds;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    {
        Document document;
        document.fill();
        const std::string start = treeState(document);
        netrep::command::Stack stack;
        stack.setRoot(&document);
        pushAll(stack, data, size);
        runPostedEvents();
        stack.setIndex(0);
        runPostedEvents();
        requireEqual(start, treeState(document), "undoing every command gives back the document it started from");
    }
    runPostedEvents();
    return 0;
}
