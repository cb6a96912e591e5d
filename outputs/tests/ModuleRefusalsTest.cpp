// What the module banner shows of a refused parameter value: it stands while the value is
// refused and goes once a valid value is set, in every output module that checks its values.
#include "outputs/OutputModules.h"

#include "common/testing/WaitFor.h"
#include "model/show/ActionParam.h"
#include "model/show/MessageLevel.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "scripting/ModuleEngine.h"

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using common::testing::runQueued;

// A module of one kind, kept disabled: no endpoint, console or peer overwrites what its
// parameters' checks say.
struct ModuleRig {
    explicit ModuleRig(fbs::ModuleBuiltInUid kind)
    {
        registerOutputModules();
        module = show.moduleList()->insert(1, [kind](Module* m) {
            m->setPluginUidBuiltIn(kind);
            m->setEnabled(false);
        });
        engine.setInternalLogs(false);
        engine.setShow(&show);
        engine.setModule(module);
        engine.start();
        runQueued();
    }
    ~ModuleRig() { engine.stop(); }

    void set(const char* name, const QVariant& value)
    {
        ActionParam* param = module->getProperty(QString::fromLatin1(name));
        ASSERT_NE(param, nullptr) << name;
        param->setValue(value);
        runQueued();
    }
    bool showsError() const { return module->infoType() == MessageLevel::Error; }

    Show show;
    Module* module = nullptr;
    ModuleEngine engine;
};

struct Case {
    const char* label;
    fbs::ModuleBuiltInUid kind;
    const char* param;
    QVariant refused;
    QVariant valid;
    const char* refusal;
};

const std::vector<Case> CASES = {
    {"osc output port", fbs::ModuleBuiltInUid::Osc, "outputPort", 99999999, 41000, "Invalid port 99999999"},
    {"osc input port", fbs::ModuleBuiltInUid::Osc, "inputPort", 0, 41001, "Invalid port 0"},
    {"tesmir osc output port", fbs::ModuleBuiltInUid::TesmirOsc, "outputPort", 99999999, 14001, "Invalid port 99999999"},
    {"tesmir osc input port", fbs::ModuleBuiltInUid::TesmirOsc, "inputPort", -1, 14000, "Invalid port -1"},
    {"grandMA2 port", fbs::ModuleBuiltInUid::GrandMa2Telnet, "port", 70000, 30000, "Invalid port 70000"},
    {"psn port", fbs::ModuleBuiltInUid::Psn, "output_port", 99999999, 56565, "Invalid port 99999999"},
    {"psn ttl", fbs::ModuleBuiltInUid::Psn, "output_ttl", 300, 8, "Invalid ttl 300"},
};

TEST(ModuleRefusals, ARefusalLastsUntilAValidValue)
{
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.label);
        ModuleRig rig(c.kind);
        const QString before = rig.module->infoMessage();
        ASSERT_FALSE(rig.showsError());
        rig.set(c.param, c.refused);
        EXPECT_EQ(rig.module->infoMessage(), QString::fromLatin1(c.refusal));
        EXPECT_TRUE(rig.showsError());
        rig.set(c.param, c.valid);
        EXPECT_FALSE(rig.showsError()) << rig.module->infoMessage().toStdString();
        EXPECT_EQ(rig.module->infoMessage(), before) << "what it said before";
    }
}

// Two refused values: the banner shows both, one a line, then the one left standing until both
// hold.
TEST(ModuleRefusals, EveryRefusalStandingIsShown)
{
    ModuleRig rig(fbs::ModuleBuiltInUid::Psn);
    rig.set("output_port", 0);
    rig.set("output_ttl", 300);
    EXPECT_EQ(rig.module->infoMessage(), "Invalid port 0\nInvalid ttl 300");
    EXPECT_TRUE(rig.showsError());
    rig.set("output_port", 70000);
    EXPECT_EQ(rig.module->infoMessage(), "Invalid port 70000\nInvalid ttl 300") << "in the order they came";
    rig.set("output_ttl", 8);
    EXPECT_EQ(rig.module->infoMessage(), "Invalid port 70000");
    EXPECT_TRUE(rig.showsError());
    rig.set("output_port", 56565);
    EXPECT_FALSE(rig.showsError());
}

} // namespace
} // namespace tesmir
