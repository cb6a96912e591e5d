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
using netrep::command::EraseCommand;
using netrep::command::InsertCommand;
using netrep::command::MoveCommand;
using netrep::command::namedKey;
using netrep::command::PropertyCommand;
using netrep::command::SwapCommand;

// Every command class of the target, keyed the way the program keys its own.
constexpr auto FUZZ_COMMAND_KEYS = netrep::command::commandKeys(namedKey("SetFolderName"),
    namedKey("SetFolderWeight"), namedKey("SetFolderRatio"), namedKey("SetFolderEnabled"), namedKey("SetFolderCount"),
    namedKey("SetFolderColour"), namedKey("SetFolderPosition"), namedKey("SetFolderArea"), namedKey("SetLeafName"),
    namedKey("Retitle"), namedKey("InsertFolder"), namedKey("InsertLeaf"), namedKey("InsertInterface"),
    namedKey("MoveFolder"), namedKey("MoveLeaf"), namedKey("SwapFolders"), namedKey("SwapLeaves"),
    namedKey("EraseFolder"), namedKey("EraseLeaf"), namedKey("EraseInterface"));
// Checked at compile time over the library's own keys too, so a name that collides with either set
// stops the build.
static_assert((netrep::command::LIBRARY_COMMAND_KEYS + FUZZ_COMMAND_KEYS).unique(), "two command classes share a merge key");

using SetFolderName = PropertyCommand<Folder, QString, &Folder::name, &Folder::setName, FUZZ_COMMAND_KEYS["SetFolderName"]>;
using SetFolderWeight = PropertyCommand<Folder, int, &Folder::weight, &Folder::setWeight, FUZZ_COMMAND_KEYS["SetFolderWeight"]>;
using SetFolderRatio = PropertyCommand<Folder, double, &Folder::ratio, &Folder::setRatio, FUZZ_COMMAND_KEYS["SetFolderRatio"]>;
using SetFolderEnabled = PropertyCommand<Folder, bool, &Folder::enabled, &Folder::setEnabled, FUZZ_COMMAND_KEYS["SetFolderEnabled"]>;
using SetFolderCount = PropertyCommand<Folder, qlonglong, &Folder::count, &Folder::setCount, FUZZ_COMMAND_KEYS["SetFolderCount"]>;
using SetFolderColour = PropertyCommand<Folder, QColor, &Folder::colour, &Folder::setColour, FUZZ_COMMAND_KEYS["SetFolderColour"]>;
using SetFolderPosition =
    PropertyCommand<Folder, QVector3D, &Folder::position, &Folder::setPosition, FUZZ_COMMAND_KEYS["SetFolderPosition"]>;
using SetFolderArea = PropertyCommand<Folder, QRectF, &Folder::area, &Folder::setArea, FUZZ_COMMAND_KEYS["SetFolderArea"]>;
using SetLeafName = PropertyCommand<Leaf, QString, &Leaf::name, &Leaf::setName, FUZZ_COMMAND_KEYS["SetLeafName"]>;

// Gives a folder the name and weight of its two arguments; undo gives back what it had.
class Retitle : public netrep::command::MethodCommand<Folder> {
public:
    using MethodCommand::MethodCommand;
    // A constant of the class, so the key can be used without an object; the override below gives
    // the same value through a base pointer.
    static constexpr std::uint32_t KEY = FUZZ_COMMAND_KEYS["Retitle"];
    std::uint32_t key() const override { return KEY; }

    // Saves the folder's present name and weight before overwriting them, and does so again on a
    // later redo, so undo returns to the state just before the latest run.
    void redoMethod(Folder* folder, const std::uint32_t&) override
    {
        // The arguments come from the record being read, so their number can be anything. The
        // check must precede the two index accesses; any other count marks the command obsolete
        // and leaves the folder and the saved values as they were.
        if (arguments.size() != 2) {
            setObsolete(true);
            return;
        }
        _name = folder->name();
        _weight = folder->weight();
        folder->setName(arguments[0].toString());
        folder->setWeight(arguments[1].toInt());
    }
    // Relies on the values that a completed redo saved; the arguments play no part here.
    void undoMethod(Folder* folder, const std::uint32_t&) override
    {
        folder->setName(_name);
        folder->setWeight(_weight);
    }

private:
    // Working state of redo and undo, not part of the arguments: a command that has not run holds
    // an empty name and weight 0.
    QString _name;
    int _weight = 0;
};

using Unique = netrep::command::UniqueCommand;
using InsertFolder = InsertCommand<FolderList, FUZZ_COMMAND_KEYS["InsertFolder"]>;
using InsertLeaf = InsertCommand<LeafList, FUZZ_COMMAND_KEYS["InsertLeaf"]>;
using InsertInterface = InsertCommand<netiface::InterfaceList, FUZZ_COMMAND_KEYS["InsertInterface"]>;
using MoveFolder = MoveCommand<FolderList, FUZZ_COMMAND_KEYS["MoveFolder"]>;
using MoveLeaf = MoveCommand<LeafList, FUZZ_COMMAND_KEYS["MoveLeaf"]>;
using SwapFolders = SwapCommand<FolderList, FUZZ_COMMAND_KEYS["SwapFolders"]>;
using SwapLeaves = SwapCommand<LeafList, FUZZ_COMMAND_KEYS["SwapLeaves"]>;
using EraseFolder = EraseCommand<FolderList, FUZZ_COMMAND_KEYS["EraseFolder"]>;
using EraseLeaf = EraseCommand<LeafList, FUZZ_COMMAND_KEYS["EraseLeaf"]>;
using EraseInterface = EraseCommand<netiface::InterfaceList, FUZZ_COMMAND_KEYS["EraseInterface"]>;

// Each command class: a blank command for a reader to fill, and a sample as an editor would make
// it for the filled document. The kind of a record picks one.
struct CommandClass {
    // With a null parent the caller owns the new command; with a macro as parent the macro does.
    std::function<Command*(Command* parent)> blank;
    // Returns a new command without a parent, which the caller must delete; seeds() wraps it in a
    // unique_ptr.
    std::function<Command*()> sample;
};

// The position in this table is the kind byte of a record, so the order is part of the input
// format: an entry put in the middle changes the meaning of stored inputs and of the fixed kinds
// 0, 12, 15 and 18 in seeds(). Samples address their target by a path of uids: {2, 1} is folder 1,
// and {2, 2, 1} is the leaf list of folder 2.
const std::vector<CommandClass>& classes()
{
    // Built on the first call and kept, so references handed out by classOf stay valid.
    static const std::vector<CommandClass> all{
        {[](Command* parent) -> Command* { return new SetFolderName({}, {}, parent); },
            [] { return new SetFolderName({2, 1}, QStringLiteral("renamed")); }},
        {[](Command* parent) -> Command* { return new SetFolderWeight({}, {}, parent); },
            [] { return new SetFolderWeight({2, 2}, 42); }},
        {[](Command* parent) -> Command* { return new SetFolderRatio({}, {}, parent); },
            [] { return new SetFolderRatio({2, 3}, 0.75); }},
        {[](Command* parent) -> Command* { return new SetFolderEnabled({}, {}, parent); },
            [] { return new SetFolderEnabled({2, 1}, false); }},
        {[](Command* parent) -> Command* { return new SetFolderCount({}, {}, parent); },
            [] { return new SetFolderCount({2, 2}, -5); }},
        {[](Command* parent) -> Command* { return new SetFolderColour({}, {}, parent); },
            [] { return new SetFolderColour({2, 1}, QColor(Qt::red)); }},
        {[](Command* parent) -> Command* { return new SetFolderPosition({}, {}, parent); },
            [] { return new SetFolderPosition({2, 3}, QVector3D(1, 2, 3)); }},
        {[](Command* parent) -> Command* { return new SetFolderArea({}, {}, parent); },
            [] { return new SetFolderArea({2, 2}, QRectF(0, 0, 10, 10)); }},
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
        {[](Command* parent) -> Command* { return new SwapFolders({}, 0, 0, parent); },
            [] { return new SwapFolders({2}, 1, 3); }},
        {[](Command* parent) -> Command* { return new SwapLeaves({}, 0, 0, parent); },
            [] { return new SwapLeaves({2, 3, 1}, 1, 3); }},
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
    // The macro bit is cleared first, then the rest wraps round the 21 classes, so no kind byte is
    // out of range. Kind 0x8C gives 12, InsertLeaf, and kind 25 gives 25 % 21 = 4, SetFolderCount.
    return classes()[std::size_t(kind & ~IN_MACRO) % classes().size()];
}

// Reads the record into a blank command as a receiver would: verified root, then the table.
bool readInto(Command& command, const Record& record)
{
    // A record can start at any offset of the input, while FlatBuffers tables are read at aligned
    // addresses. The aligned bytes must outlive the table, which points into them.
    const AlignedBytes bytes(record.data, record.size);
    const auto* table = command.flatbuffersReadRoot(netrep::Buffer{bytes.data(), bytes.size()});
    // A buffer that fails verification gives a null root, and the table reader is then not called.
    return table && command.flatbuffersRead(table, 0);
}

// Pushes every record's command, alone or gathered in macros, and the macro still open.
void pushAll(netrep::command::Stack& stack, const std::uint8_t* data, std::size_t size)
{
    // Holds the open macro until it is pushed; null means that none is open.
    std::unique_ptr<netrep::command::MacroCommand> macro;
    const auto closeMacro = [&] {
        // Release hands the macro to the stack and leaves the pointer null, so the reset below
        // then has nothing to delete. Either way the next record with the macro bit starts a new
        // macro.
        if (macro && macro->childCount() > 0)
            stack.push(macro.release());
        macro.reset();
    };
    RecordReader reader(data, size);
    Record record;
    while (reader.next(record)) {
        const auto& blank = classOf(record.kind).blank;
        if (!(record.kind & IN_MACRO)) {
            // Comes before the read, so the stack keeps the order of the records, and a lone
            // record ends the macro even when it cannot be read. Readable kinds 0x80, 0x81, 0x02,
            // 0x83 give a macro of two, a single command and a macro of one.
            closeMacro();
            std::unique_ptr<Command> command(blank(nullptr));
            // Ownership passes to the stack only after a good read; otherwise the unique_ptr
            // deletes the command.
            if (readInto(*command, record))
                stack.push(command.release());
            continue;
        }
        // A child cannot leave its parent once made: the record is read on its own first.
        std::unique_ptr<Command> probe(blank(nullptr));
        // An unreadable record is skipped without closing the macro, so the children on both sides
        // of it stay together.
        if (!readInto(*probe, record))
            continue;
        // Made only once a record has proved readable, so bad records alone never open a macro.
        if (!macro)
            macro = std::make_unique<netrep::command::MacroCommand>();
        // The macro owns this second command, so the raw pointer needs no delete. The result can
        // be ignored because the same bytes were just read into a command of the same class.
        readInto(*blank(macro.get()), record);
    }
    // Without this, a macro that runs to the end of the input would be dropped unpushed.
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
    // The sample is deleted at the end of this expression, once its buffer has been written.
    const auto sample = [](std::size_t kind) { return ownBuffer(*std::unique_ptr<Command>(classes()[kind].sample())); };
    std::vector<Bytes> seeds;
    RecordWriter row;
    for (std::size_t kind = 0; kind < classes().size(); ++kind) {
        // The index serves as both kind byte and table position, which is what lets classOf find
        // the matching reader.
        seeds.push_back(RecordWriter().add(std::uint8_t(kind), sample(kind)).bytes());
        row.add(std::uint8_t(kind), sample(kind));
    }
    // One input with the samples in table order, so later commands meet a document already changed
    // by earlier ones.
    seeds.push_back(row.bytes());
    RecordWriter macro;
    // The order matters: 15 moves a leaf inside folder 2, so it has to come before 18, which
    // erases that folder. The bit on each kind keeps the four in a single macro.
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
        // Declared before the stack and so destroyed after it, because the stack keeps a pointer
        // to the document as its root.
        Document document;
        document.fill();
        // Taken after the fill and before the first push, as this is the state that a full undo
        // has to reach.
        const std::string start = treeState(document);
        netrep::command::Stack stack;
        stack.setRoot(&document);
        pushAll(stack, data, size);
        // Work posted by the pushes is finished before the undo starts, so it cannot run later
        // against a document already rolled back.
        runPostedEvents();
        // Index 0 is the state before the first command, so this undoes whatever the stack still
        // holds, latest first.
        stack.setIndex(0);
        // Lets work posted by the undo settle before the two states are compared.
        runPostedEvents();
        requireEqual(start, treeState(document), "undoing every command gives back the document it started from");
    }
    // Runs after the block has destroyed the stack and the document, so events posted during their
    // destruction do not carry over into the next input.
    runPostedEvents();
    return 0;
}
