/*
 * Binds the shared suites to this library's classes through one form, passed to each of the three
 * instantiations.
 */
#include "lumivex/media/tests/PlayerForms.h"

#include "lumivex/media/LumivexPlayerWorker.h"
#include "lumivex/media/Player.h"
#include "lumivex/media/PlayerToDevicesAdapter.h"

namespace lumivex::test {
namespace {

struct LumivexForms {
    using Player = lumivex::Player;
    using Worker = LumivexPlayerWorker;
    using AbstractWorker = AbstractPlayerWorker;
    using Adapter = PlayerToDevicesAdapter;
    using Entry = PlayerRecordEntry;
    using EntryPtr = PlayerRecordEntryPtr;
    // Leaves out, at compile time, the checks on UWB systems, anchors and debug reports, so this
    // library's classes need not offer them.
    static constexpr bool REPLAYS_UWB_INFRASTRUCTURE = false;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Lumivex, PlayerForm, LumivexForms);
INSTANTIATE_TYPED_TEST_SUITE_P(Lumivex, RecordWorkerForm, LumivexForms);
INSTANTIATE_TYPED_TEST_SUITE_P(Lumivex, AdapterForm, LumivexForms);

} // namespace
} // namespace lumivex::test
