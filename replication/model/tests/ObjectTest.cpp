/*
 * Checks what Qt code and scripts see of a model object: the uid, path and jsonError properties,
 * their change signals, casts by name and the object name. Tree supplies registered hierarchies,
 * uids builds the path values to compare with, and expose hands an object to a script engine.
 */
#include "Tree.h"

#include "replication/model/QmlPath.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace netrep::model::test {
namespace {

// The expected value of a path property. Without uids it is a valid variant holding an empty list,
// which is what the root and an unregistered object report.
QVariant uids(std::initializer_list<uint> rootFirst)
{
    QVariantList list;
    for (uint uid : rootFirst)
        list.append(QVariant::fromValue(uid));
    return list;
}

// Makes `object` a global of the script, still owned by the test.
void expose(QJSEngine& engine, const char* name, QObject* object)
{
    // Must be set because newQObject alone lets the garbage collector delete an object that has no
    // parent, while these belong to the test or its Tree.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty(name, engine.newQObject(object));
}

TEST(ModelObject, UidFollowsRegistrationAndMoves)
{
    Tree tree;
    Object child;
    QSignalSpy uidSpy(&child, &Object::uidChanged);
    // Before registration the uid reads 0 and the path is empty.
    EXPECT_EQ(child.property("uid").toUInt(), 0u);
    EXPECT_EQ(child.property("path"), uids({}));

    ASSERT_TRUE(tree.root()->registerReplicatedChild(4, &child));
    ASSERT_EQ(uidSpy.count(), 1);
    EXPECT_EQ(uidSpy.at(0).at(0).toUInt(), 4u);
    EXPECT_EQ(child.property("uid").toUInt(), 4u);
    EXPECT_EQ(child.property("path"), uids({4}));

    ASSERT_TRUE(tree.root()->moveReplicatedChild(4, 9));
    ASSERT_EQ(uidSpy.count(), 2);
    EXPECT_EQ(uidSpy.at(1).at(0).toUInt(), 9u);
    EXPECT_EQ(child.property("path"), uids({9}));
    // The child is declared after the tree and so is destroyed first; this removes it from the
    // root before that happens.
    tree.root()->unRegisterReplicatedChild(&child);
}

TEST(ModelObject, PathPropertyListsUidsFromTheRoot)
{
    Tree tree;
    Object* show = tree.add(tree.root(), 2);
    Object* target = tree.add(show, 7);
    EXPECT_EQ(tree.root()->property("path"), uids({}));
    EXPECT_EQ(target->property("path"), uids({2, 7}));
    // Comparing variants can convert between number types, so the element type is checked
    // separately.
    EXPECT_EQ(target->property("path").toList().at(0).userType(), QMetaType::UInt);
}

TEST(ModelObject, QtCodeReachesTheReplicatedPart)
{
    Object object;
    QObject* asQObject = &object;
    EXPECT_EQ(asQObject->qt_metacast("netrep::model::Object"), static_cast<void*>(&object));
    // The lookup is by string, so the name counts exactly as spelled, without the outer namespace.
    // The result is the address of the node part, which can differ from that of the object.
    EXPECT_EQ(asQObject->qt_metacast("obj::ObjectNode"), static_cast<void*>(static_cast<obj::ObjectNode*>(&object)));
    EXPECT_EQ(qobject_cast<Object*>(asQObject), &object);
}

TEST(ModelObject, NameForPathsIsTheObjectName)
{
    Object object;
    EXPECT_EQ(object.replicatedObjectName(), "");
    // The accented letter takes two bytes in UTF-8 and one in Latin-1, so a conversion to the
    // wrong encoding would fail the comparison.
    object.setObjectName(QString::fromUtf8("cam\xc3\xa9ra"));
    EXPECT_EQ(object.replicatedObjectName(), "cam\xc3\xa9ra");
}

TEST(ModelObject, JsonErrorChangesAreAnnouncedOnce)
{
    Object object;
    QSignalSpy errorSpy(&object, &Object::lastJsonErrorChanged);
    EXPECT_TRUE(object.setJsonError("bad"));
    // Setting the same error again reports no change and emits nothing.
    EXPECT_FALSE(object.setJsonError("bad"));
    ASSERT_EQ(errorSpy.count(), 1);
    EXPECT_EQ(errorSpy.at(0).at(0).toString(), "bad");
    EXPECT_EQ(object.property("jsonError").toString(), "bad");
}

// Values that are neither a JS object nor a JS array are refused before any parsing; every call
// first clears the previous error, so a repeated failure is announced again.
TEST(ModelObject, JsonReadFromQmlRefusesValuesThatAreNotObjectsOrArrays)
{
    QJSEngine engine;
    Object object;
    expose(engine, "item", &object);
    QSignalSpy errorSpy(&object, &Object::lastJsonErrorChanged);
    const QString refused = "JSValue isn't valid JSON string";

    // The second argument is valid JSON text but still a JS string, so it is refused like the
    // number and null.
    const char* calls[] = {"item.jsonRead(42)", "item.jsonRead('{\"a\": 1}')", "item.jsonRead(null)"};
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        const bool first = call == calls[0];
        errorSpy.clear();
        const QJSValue result = engine.evaluate(call);
        // A refusal is a false result and not a script exception.
        ASSERT_FALSE(result.isError()) << result.toString().toStdString();
        EXPECT_FALSE(result.toBool());
        EXPECT_EQ(engine.evaluate("item.jsonError").toString(), refused);
        QStringList announced;
        for (const auto& arguments : errorSpy)
            announced.append(arguments.at(0).toString());
        // The first call finds no earlier error to clear and announces only the refusal. The later
        // ones announce the empty error and then the refusal.
        const QStringList expected = first ? QStringList{refused} : QStringList{"", refused};
        EXPECT_EQ(announced, expected);
    }
}

TEST(ModelObject, QmlSeesUidAndPathOfNestedObjects)
{
    QJSEngine engine;
    Tree tree;
    Object* target = tree.add(tree.add(tree.root(), 2), 7);
    expose(engine, "target", target);
    EXPECT_EQ(engine.evaluate("target.uid").toUInt(), 7u);
    // That join works shows the path arriving in the script as an array, root side first.
    EXPECT_EQ(engine.evaluate("target.path.join('/')").toString(), "2/7");
    EXPECT_EQ(engine.evaluate("typeof target.path[0]").toString(), "number");
}

} // namespace
} // namespace netrep::model::test
