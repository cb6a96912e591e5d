#include "net/iface/AddressModelList.h"
#include "net/iface/InterfaceList.h"
#include "net/iface/NetIface.h"
#include "net/iface/tests/FakeSystem.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace netiface {
namespace {

class NetIfaceQmlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerQmlTypes(nullptr, 1, 0); }

    std::unique_ptr<QObject> create(const QByteArray& body, QString* errors = nullptr)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport NetIface 1.0\n" + body, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (errors)
            *errors = component.errorString();
        return object;
    }

    QQmlEngine engine;
};

TEST_F(NetIfaceQmlTest, EveryTypeButTheAddressModelIsCreatable)
{
    for (const char* type : {"Interface", "InterfaceList", "InterfaceReference", "Address", "AddressList",
             "AddressReference", "AddressModelList"}) {
        QString errors;
        EXPECT_NE(create(QByteArray(type) + " {}", &errors), nullptr) << type << " " << errors.toStdString();
    }
    QString errors;
    EXPECT_EQ(create("AddressModel {}", &errors), nullptr);
    EXPECT_TRUE(errors.contains("Element is not creatable")) << errors.toStdString();
}

TEST_F(NetIfaceQmlTest, SingletonsAnswerFromQml)
{
    const auto object = create("QtObject {\n"
                               "  property string kind13: Type.toString(13)\n"
                               "  property string kind14: Type.toString(14)\n"
                               "  property string kindNegative: Type.toString(-1)\n"
                               "  property int clampLow: FetchPolicy.clamp(-5)\n"
                               "  property int clampHigh: FetchPolicy.clamp(7)\n"
                               "  property string policy3: FetchPolicy.toString(3)\n"
                               "  property int ethernet: Type.Ethernet\n"
                               "  property int incrementalClear: FetchPolicy.IncrementalClear\n"
                               "  property string readable: Version.readable\n"
                               "}");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("kind13").toString(), "Ieee1394");
    EXPECT_EQ(object->property("kind14").toString(), "Unknown");
    EXPECT_EQ(object->property("kindNegative").toString(), "Unknown");
    EXPECT_EQ(object->property("clampLow").toInt(), 0);
    EXPECT_EQ(object->property("clampHigh").toInt(), 2);
    EXPECT_EQ(object->property("policy3").toString(), "Unknown");
    EXPECT_EQ(object->property("ethernet").toInt(), 3);
    EXPECT_EQ(object->property("incrementalClear").toInt(), 2);
    EXPECT_EQ(object->property("readable").toString(), "2.0.1.0x080fa911");
}

TEST_F(NetIfaceQmlTest, ListFetchedFromQmlShowsAddressesThroughTheModel)
{
    test::FakeMachine machine;
    machine.interfaces() = {test::FakeInterface("eth0", {{"192.168.1.20", 24}})};
    const auto object = create("InterfaceList {\n"
                               "  id: list\n"
                               "  property bool fetched: fetch(FetchPolicy.Clear)\n"
                               "  property bool refused: fetch(7)\n"
                               "  property AddressModelList flat: AddressModelList { interfaces: list }\n"
                               "  property InterfaceReference eth: InterfaceReference { list: list; uid: 1 }\n"
                               "  property string firstIp: eth.ref ? eth.ref.addresses.get(1).ip : ''\n"
                               "  property string owner: eth.ref ? eth.ref.addresses.get(1).iface.name : ''\n"
                               "  property string rowName: flat.count ? flat.get(0).interface.name : ''\n"
                               "}");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->property("fetched").toBool());
    EXPECT_FALSE(object->property("refused").toBool());
    EXPECT_EQ(object->property("firstIp").toString(), "192.168.1.20");
    EXPECT_EQ(object->property("owner").toString(), "eth0");
    EXPECT_EQ(object->property("rowName").toString(), "eth0");
    auto* flat = qvariant_cast<AddressModelList*>(object->property("flat"));
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->count(), 1);
}

TEST(NetIfaceResourcesTest, DebugModuleIsAvailableOnceLoaded)
{
    loadQmlResources();
    EXPECT_TRUE(QFile::exists(":/NetIface/Debug/qmldir"));
}

} // namespace
} // namespace netiface
