// One YAML document of UWB tag assignments imported into a show with tags and targets: a refused
// document leaves the show as it was, an applied one is a single undo step that restores it.
#include "fuzz/support/Fuzz.h"

#include "engines/sensors/ElikoConfigImport.h"

#include "commands/ShowCommandStack.h"
#include "model/Logger.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "model/show/UwbTagList.h"
#include "replication/Logger.h"

#include <string>

namespace tesmir::fuzz {
namespace {

Show* show = nullptr;
ShowCommandStack* stack = nullptr;
ElikoConfigImport import;

// Flattens what the checks compare into one text, a line per tag and then a line per target, in
// list order. A field that is not added here can change without the checks noticing.
std::string state()
{
    std::string text;
    for (const auto& row : show->uwbObject()->tags()->rows()) {
        const UwbTag& tag = *row.item;
        // HexArgb keeps the alpha channel, so a change of opacity alone is seen too.
        text += std::to_string(row.uid) + ':' + tag.serial().toStdString() + '|' + tag.avatarPath().toStdString() + '|'
            + tag.kitName().toStdString() + '|' + tag.color().name(QColor::HexArgb).toStdString() + '|'
            + std::to_string(tag.trackUid()) + '\n';
    }
    for (const auto& row : show->targetList()->rows())
        text += row.item->name().toStdString() + '=' + row.item->uwbTagSerials().join(',').toStdString() + '\n';
    return text;
}

} // namespace

// The show and the stack are made once and shared by all inputs, so each run must leave them as it
// found them. Tag A1 starts out with Ana, and Bob has no tag.
void setUp()
{
    routeLoggers<netrep::Logger, Logger>();
    show = new Show;
    UwbTag& tag = *show->uwbObject()->tags()->insert(1);
    tag.setSerial(QStringLiteral("A1"));
    tag.setKitName(QStringLiteral("K"));
    tag.setTrackUid(5);
    show->targetList()->insert(1)->setName(QStringLiteral("Ana"));
    show->targetList()->item(1)->setUwbTagSerials({QStringLiteral("A1")});
    show->targetList()->insert(2)->setName(QStringLiteral("Bob"));
    stack = new ShowCommandStack;
    stack->setRoot(show);
    stack->setUserUid(1);
    import.show = show;
    import.stack = stack;
}

std::vector<Bytes> seeds()
{
    // A1 is already in the show and N1 is new; Bob exists and Zed does not. A1 is listed for Bob
    // while Ana holds it, and N1 is listed for both targets. Block and flow style both occur.
    const std::string sample = "tags:\n  - serial: A1\n    avatarPath: /a.png\n    kit: K2\n    color: \"#112233\"\n"
                               "  - {serial: N1, color: navy}\ntargets:\n  - name: Bob\n    tags: [A1, N1]\n"
                               "    track_uid: 0x10\n  - {name: Zed, tags: [N1]}\n";
    return {Bytes(sample.begin(), sample.end())};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const std::string before = state();
    const bool applied = tesmir::importElikoConfigFromYaml(import, std::string(reinterpret_cast<const char*>(data), size));
    if (!applied)
        requireEqual(before, state(), "a refused document changes nothing");
    // The bound is not an exact count, so an input that pushes no step passes.
    require(stack->count() <= 1, "one import is one undo step");
    stack->undo();
    // Empties the shared stack, so that the next input's count starts from zero.
    stack->clear();
    requireEqual(before, state(), "undo restores the show");
    runPostedEvents();
    return 0;
}
