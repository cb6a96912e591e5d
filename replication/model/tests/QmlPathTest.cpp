#include "Tree.h"

#include "replication/model/QmlPath.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QStringList>

#include <gtest/gtest.h>

namespace netrep::model::test {
namespace {

// root
//  +- 2 show
//  |   +- 7 target
//  +- 3 (no name)
//  |   +- 4 named 12
//  +- 5 a
//  +- 8 a
struct Named : Tree {
    Object* show = add(root(), 2, "show");
    Object* target = add(show, 7, "target");
    Object* unnamed = add(root(), 3);
    Object* digits = add(unnamed, 4, "12");
    Object* firstA = add(root(), 5, "a");
    Object* secondA = add(root(), 8, "a");
};

// Resolves QML values from a start object the way controllers do; what QML gets back is the
// root-first uid list, or undefined when the value names nothing.
class Resolver : public QObject {
    Q_OBJECT
public:
    explicit Resolver(const obj::ObjectNode* start)
        : _start(start)
    {
    }

    Q_INVOKABLE QVariant resolve(const QVariant& value) const
    {
        const std::optional<obj::Path> path = getPath(_start, value);
        if (!path)
            return {};
        const obj::ObjectNode* found = path->find(_start);
        return found ? getPathBetweenObjects(_start, found) : QVariant();
    }

    Q_INVOKABLE QString uri(QObject* target) const
    {
        return getUriBetweenObjects(_start, qobject_cast<Object*>(target));
    }

private:
    const obj::ObjectNode* _start;
};

class QmlPath : public ::testing::Test {
protected:
    QmlPath()
    {
        expose("resolver", &resolver);
        expose("show", tree.show);
        expose("target", tree.target);
        expose("digits", tree.digits);
    }

    void expose(const char* name, QObject* object)
    {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(name, engine.newQObject(object));
    }

    QString evaluate(const QString& expression)
    {
        const QJSValue result = engine.evaluate(expression);
        return result.isError() ? "error: " + result.toString() : result.toString();
    }

    Named tree;
    Resolver resolver{tree.root()};
    QJSEngine engine;
};

TEST_F(QmlPath, QmlValuesResolveFromTheRoot)
{
    struct Case {
        const char* value; // a JS expression
        const char* resolved; // JSON of the root-first uids, or undefined
    };
    const Case cases[] = {
        // text form: empty segments change nothing, the empty text is the start itself
        {"''", "[]"}, {"'/'", "[]"}, {"'//'", "[]"}, {"'2/7'", "[2,7]"}, {"'/2//7/'", "[2,7]"},
        {"'show/target'", "[2,7]"}, {"'show/7'", "[2,7]"}, {"'3'", "[3]"},
        // the first of two children with one name, in uid order
        {"'a'", "[5]"},
        // digits are a uid in the text form, so the child named 12 is out of its reach
        {"'3/12'", "undefined"},
        {"'2/0'", "undefined"}, {"'2/99'", "undefined"}, {"'nobody'", "undefined"}, {"'show/nobody'", "undefined"},
        {"'Show'", "undefined"},
        // list form: strings are names only, other elements uids
        {"[2, 7]", "[2,7]"}, {"['show', 'target']", "[2,7]"}, {"[2, '', 7]", "[2,7]"}, {"[3, '12']", "[3,4]"},
        {"['3']", "undefined"}, {"[]", "[]"}, {"[2, 0]", "undefined"}, {"[2, 99]", "undefined"},
        {"[2, 'nobody']", "undefined"}, {"[2, {}]", "undefined"},
        // other values: numbers are read as text, nothing names nothing
        {"5", "[5]"}, {"2.5", "undefined"}, {"null", "undefined"}, {"undefined", "undefined"},
        {"target.path", "[2,7]"}, {"digits.path", "[3,4]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(evaluate(QString("JSON.stringify(resolver.resolve(%1))").arg(c.value)), c.resolved);
    }
}

TEST_F(QmlPath, TextFormNamesObjectsByNameOrUid)
{
    EXPECT_EQ(evaluate("resolver.uri(target)"), "show/target");
    EXPECT_EQ(evaluate("resolver.uri(digits)"), "3/12");
    EXPECT_EQ(getUriFromRoot(tree.unnamed), "3");
    EXPECT_EQ(getUriBetweenObjects(tree.show, tree.target), "target");
    tree.show->setObjectName("");
    tree.target->setObjectName("");
    EXPECT_EQ(getUriFromRoot(tree.target), "2/7");
}

// The start object itself is the empty form; a target that is not below the base has no form.
TEST_F(QmlPath, FailureIsNotTheStartObject)
{
    EXPECT_TRUE(getUriFromRoot(tree.root()).isEmpty());
    EXPECT_FALSE(getUriFromRoot(tree.root()).isNull());
    EXPECT_FALSE(getUriBetweenObjects(tree.show, tree.show).isNull());
    EXPECT_TRUE(getUriBetweenObjects(tree.show, tree.digits).isNull());
    EXPECT_TRUE(getUriBetweenObjects(tree.show, nullptr).isNull());

    EXPECT_EQ(getPathBetweenObjects(tree.show, tree.show), QVariant(QVariantList{}));
    EXPECT_FALSE(getPathBetweenObjects(tree.show, tree.digits).isValid());
    EXPECT_FALSE(getPathFromRoot(nullptr).isValid());

    const obj::ObjectNode* noStart = nullptr;
    EXPECT_FALSE(getPath(noStart, QString("2/7")));
    EXPECT_FALSE(getPath(noStart, QString()));
    EXPECT_FALSE(getPath(noStart, QVariantList{}));
    EXPECT_FALSE(getPath(tree.root(), QVariant()));
    EXPECT_FALSE(getPath(tree.root(), QVariant::fromValue(nullptr)));
    // QML hands its empty string over as a null one: both are the text form of the start.
    EXPECT_EQ(getPath(tree.root(), QVariant(QString())), obj::Path());
}

TEST_F(QmlPath, ResolvesBelowAnyStartObject)
{
    const std::optional<obj::Path> path = getPath(tree.show, QString("target"));
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, obj::Path({7}));
    EXPECT_EQ(path->find(tree.show), tree.target);
    EXPECT_FALSE(getPath(tree.show, QString("show")));
}

TEST_F(QmlPath, StringListsHoldNamesOnly)
{
    EXPECT_EQ(getPath(tree.root(), QVariant(QStringList{"show", "target"})), obj::Path({2, 7}));
    EXPECT_FALSE(getPath(tree.root(), QVariant(QStringList{"2", "7"})));
}

// Given the path resolved before, a value that names the same uids shares its storage; any
// other value, a prefix or an extension of it included, gets a path of its own.
TEST_F(QmlPath, AKnownPathIsSharedOnlyForItsOwnUids)
{
    struct Case {
        const char* value; // a JS expression
        obj::Path known;
        std::optional<obj::Path> resolved;
        bool shared;
    };
    const Case cases[] = {
        {"[2, 7]", {2, 7}, obj::Path{2, 7}, true},
        {"'show/target'", {2, 7}, obj::Path{2, 7}, true},
        {"[]", {}, obj::Path(), true},
        {"[2]", {2, 7}, obj::Path{2}, false},
        {"[2, 7]", {2}, obj::Path{2, 7}, false},
        {"[2, 7]", {7, 2}, obj::Path{2, 7}, false},
        {"[]", {2}, obj::Path(), false},
        {"[3, 4]", {2, 7}, obj::Path{3, 4}, false},
        // the walk decides: a value that names nothing is nothing, whatever is known
        {"[2, 99]", {2, 99}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<obj::Path> path = getPath(tree.root(), engine.evaluate(c.value).toVariant(), c.known);
        EXPECT_EQ(path, c.resolved);
        EXPECT_EQ(path && &path->uids() == &c.known.uids(), c.shared);
    }
}

TEST_F(QmlPath, EveryPathPropertyLeadsBackToItsObject)
{
    for (Object* object : {tree.root(), tree.show, tree.target, tree.unnamed, tree.digits, tree.firstA, tree.secondA}) {
        SCOPED_TRACE(object->uid());
        const std::optional<obj::Path> path = getPath(tree.root(), object->property("path"));
        ASSERT_TRUE(path);
        EXPECT_EQ(path->find(tree.root()), object);
    }
}

} // namespace
} // namespace netrep::model::test

#include "QmlPathTest.moc"
