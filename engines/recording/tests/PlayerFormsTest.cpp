#include "lumivex/media/tests/PlayerForms.h"

#include "engines/recording/LumivexPlayerWorker.h"
#include "engines/recording/Player.h"
#include "engines/recording/PlayerToDevicesAdapter.h"

namespace tvex {
namespace {

struct TvexForms {
    using Player = tvex::Player;
    using Worker = LumivexPlayerWorker;
    using AbstractWorker = AbstractPlayerWorker;
    using Adapter = PlayerToDevicesAdapter;
    using Entry = PlayerRecordEntry;
    using EntryPtr = PlayerRecordEntryPtr;
    static constexpr bool REPLAYS_UWB_INFRASTRUCTURE = true;
};

} // namespace
} // namespace tvex

namespace lumivex::test {
INSTANTIATE_TYPED_TEST_SUITE_P(Tvex, PlayerForm, tvex::TvexForms);
INSTANTIATE_TYPED_TEST_SUITE_P(Tvex, RecordWorkerForm, tvex::TvexForms);
INSTANTIATE_TYPED_TEST_SUITE_P(Tvex, AdapterForm, tvex::TvexForms);
} // namespace lumivex::test
