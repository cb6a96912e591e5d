#include "app/ProgramEngines.h"

#include "engines/Engine.h"
#include "engines/lumivex/LumivexEngine.h"
#include "engines/recording/PlayerEngine.h"
#include "engines/vorn/VornEngine.h"

#include <gtest/gtest.h>

namespace tesmir {
namespace {

TEST(ProgramEnginesTest, TheProgramsRootEngineHoldsItsEnginesInTheirPlaces)
{
    const Engine root{programEnginePlaces()};
    EXPECT_NE(qobject_cast<VornEngine*>(root.child(EngineSlotId::Vorn)), nullptr);
    EXPECT_NE(qobject_cast<LumivexEngine*>(root.child(EngineSlotId::Lumivex)), nullptr);
    EXPECT_NE(qobject_cast<PlayerEngine*>(root.child(EngineSlotId::Player)), nullptr);
}

} // namespace
} // namespace tesmir
