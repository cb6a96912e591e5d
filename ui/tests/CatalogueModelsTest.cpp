#include "ui/ActionEditorViewToolModel.h"
#include "ui/EnumPropertyModel.h"
#include "ui/ModuleInfoModelReference.h"
#include "ui/ViewCategoryModelList.h"
#include "ui/tests/WarningFreeTest.h"

#include "common/testing/WaitFor.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

namespace tesmir {
namespace {

ViewDescriptionModel* view(const char* name, uint viewId)
{
    auto* description = new ViewDescriptionModel;
    description->setName(QLatin1String(name));
    description->setViewId(viewId);
    return description;
}

TEST(ViewCategoryModelListTest, LooksViewsUpByIdInCategoryOrder)
{
    ViewCategoryModelList catalogue;
    QAbstractItemModelTester tester(&catalogue, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* first = new ViewCategoryModel;
    first->append({view("zero", 0), view("a", 5), view("b", 5)});
    auto* second = new ViewCategoryModel;
    second->append(view("c", 5));
    second->append(view("d", 9));
    catalogue.append({first, second});
    EXPECT_EQ(catalogue.getViewDescriptionModel(0), nullptr);
    EXPECT_EQ(catalogue.getName(0), QString());
    EXPECT_EQ(catalogue.getName(5), "a");
    EXPECT_EQ(catalogue.getName(9), "d");
    EXPECT_TRUE(catalogue.getIcon(9).isEmpty());
    EXPECT_EQ(catalogue.getName(106), QString());

    ViewDescriptionModel* a = catalogue.getViewDescriptionModel(5);
    QSignalSpy changed(a, &ViewDescriptionModel::viewIdChanged);
    a->resetViewId();
    a->resetViewId();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(catalogue.getName(5), "b");
}

TEST(EnumPropertyModelTest, ZeroIsAnOrdinaryValue)
{
    EnumPropertyModel types;
    QAbstractItemModelTester tester(&types, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* element = new EnumPropertyElement;
    element->setIconColor(QColor(QStringLiteral("#FFCA28")));
    element->setIcon(QUrl(QStringLiteral("qrc:/a.svg")));
    types.append(element);
    EXPECT_EQ(types.getIconColor(0), QColor(QStringLiteral("#FFCA28")));
    EXPECT_EQ(types.getIcon(0), QUrl(QStringLiteral("qrc:/a.svg")));
    EXPECT_FALSE(types.getIconColor(7).isValid());
    EXPECT_TRUE(types.getIcon(7).isEmpty());
}

class ActionEditorViewToolModelTest : public test::WarningFreeTest {
protected:
    QStringList tabs() const
    {
        QStringList texts;
        for (int row = 0; row < tools.count(); ++row)
            texts << tools.get(row)->text();
        return texts;
    }

    ActionEditorView view;
    ActionEditorViewToolModel tools;
    QAbstractItemModelTester tester{&tools, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ActionEditorViewToolModelTest, TabsFollowTheDisplayFlagsInAFixedOrder)
{
    EXPECT_TRUE(tools.setView(&view));
    EXPECT_FALSE(tools.setView(&view));
    EXPECT_EQ(tabs(), (QStringList{"Configuration", "Preview", "Console"}));
    EXPECT_EQ(tools.get(2)->uid(), 2);

    QSignalSpy rebuilt(&tools, &QAbstractItemModel::rowsInserted);
    view.setDisplayPreview(false);
    view.setDisplayConfiguration(false);
    EXPECT_EQ(tabs().size(), 3) << "rebuilt after the handler returns";
    common::testing::runQueued();
    EXPECT_EQ(tabs(), QStringList{"Console"});
    EXPECT_EQ(rebuilt.count(), 1);
}

TEST_F(ActionEditorViewToolModelTest, CurrentIndexIsTheRowOfTheCurrentTool)
{
    view.setDisplayConfiguration(false);
    view.setCurrentToolUid(2);
    tools.setView(&view);
    EXPECT_EQ(tools.currentIndex(), 1);
    view.setCurrentToolUid(3);
    EXPECT_EQ(tools.currentIndex(), 0);
    view.setCurrentToolUid(1);
    EXPECT_EQ(tools.currentIndex(), 0);
    view.setCurrentToolUid(2);
    EXPECT_EQ(tools.currentIndex(), 1);

    QSignalSpy viewChanged(&tools, &ActionEditorViewToolModel::viewChanged);
    tools.resetView();
    EXPECT_EQ(tools.count(), 0);
    EXPECT_EQ(tools.currentIndex(), 0);
    EXPECT_EQ(viewChanged.count(), 1);
}

TEST_F(ActionEditorViewToolModelTest, AViewStateThatGoesEmptiesTheTabs)
{
    auto gone = std::make_unique<ActionEditorView>();
    gone->setCurrentToolUid(2);
    tools.setView(gone.get());
    gone.reset();
    EXPECT_EQ(tools.view(), nullptr);
    EXPECT_EQ(tools.count(), 0);
    EXPECT_EQ(tools.currentIndex(), 0);
    common::testing::runQueued();
}

ModuleInfoModelEntry* moduleEntry(const char* name, uint uid, bool builtIn)
{
    auto* entry = new ModuleInfoModelEntry;
    entry->setName(QLatin1String(name));
    entry->setImage(QStringLiteral("qrc:/%1.svg").arg(QLatin1String(name)));
    entry->setUid(uid);
    entry->setBuiltIn(builtIn);
    return entry;
}

TEST(ModuleInfoModelReferenceTest, FollowsTheEntryOfItsKey)
{
    ModuleInfoModel catalogue;
    QAbstractItemModelTester tester(&catalogue, QAbstractItemModelTester::FailureReportingMode::Fatal);
    catalogue.append({moduleEntry("PosiStageNet", 103, true), moduleEntry("GrandMa2", 107, true),
        moduleEntry("twin", 107, true)});
    ModuleInfoModelReference reference;
    reference.setUid(104);
    reference.setModel(&catalogue);
    EXPECT_EQ(reference.name(), QString());
    reference.setBuiltIn(true);
    EXPECT_EQ(reference.name(), QString());
    reference.setUid(103);
    EXPECT_EQ(reference.image(), "qrc:/PosiStageNet.svg");

    QStringList order;
    for (auto changed : {&ModuleInfoModelReference::imageChanged, &ModuleInfoModelReference::nameChanged,
             &ModuleInfoModelReference::descriptionChanged})
        QObject::connect(&reference, changed, [&order, changed] {
            order << (changed == &ModuleInfoModelReference::imageChanged
                    ? "image" : changed == &ModuleInfoModelReference::nameChanged ? "name" : "description");
        });
    reference.setUid(107);
    EXPECT_EQ(order, (QStringList{"image", "name", "description"}));
    EXPECT_EQ(reference.name(), "GrandMa2");

    QSignalSpy renamed(&reference, &ModuleInfoModelReference::nameChanged);
    catalogue.get(1)->setName(QStringLiteral("grandMA2"));
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(reference.name(), "grandMA2");

    catalogue.remove(1, 1);
    EXPECT_EQ(reference.name(), QString()) << "no other match is looked for";
    catalogue.append(moduleEntry("again", 107, true));
    EXPECT_EQ(reference.name(), "again");

    reference.setBuiltIn(false);
    EXPECT_EQ(reference.name(), QString());
    reference.setBuiltIn(true);
    order.clear();
    reference.resetModel();
    EXPECT_EQ(reference.name(), QString());
    EXPECT_EQ(order, (QStringList{"image", "name", "description"}));
}

} // namespace
} // namespace tesmir
