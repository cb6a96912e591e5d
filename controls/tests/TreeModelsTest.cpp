// Tree and stepper models declared in QML by nesting, under the item model tester.
#include "controls/Corvalite.h"
#include "controls/StepperElement.h"
#include "controls/StepperModel.h"
#include "controls/TreeElement.h"
#include "controls/TreeModel.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using corvalite::StepperElement;
using corvalite::StepperModel;
using corvalite::TreeElement;
using corvalite::TreeModel;

// The item model testers run beside the plain checks and fail the running test when a model breaks
// the item model rules, also during later changes.
class TreeModelsTest : public QObject {
    Q_OBJECT

private:
    QQmlEngine _engine;

    // Builds the QML text in `body` and returns its root as T. Text that does not load logs its
    // errors and gives null, so each test checks the pointer before using it.
    template <class T>
    std::unique_ptr<T> create(const QByteArray& body)
    {
        QQmlComponent component(&_engine);
        component.setData("import Corvalite 1.0\n" + body, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return std::unique_ptr<T>(qobject_cast<T*>(object.release()));
    }

private slots:
    // Qt Test runs this before the test functions; the import line in `create` needs the types
    // registered by then.
    void initTestCase() { corvalite::registerQmlTypes(); }

    void nestedTreeElements()
    {
        const auto tree = create<TreeModel>(
            "TreeModel { TreeElement { text: 'a'; TreeElement { text: 'a1' } TreeElement { text: 'a2' } }"
            " TreeElement { text: 'b' } }");
        QVERIFY(tree);
        QAbstractItemModelTester tester(tree.get());
        QCOMPARE(tree->count(), 2);
        TreeElement* first = tree->get(0);
        QCOMPARE(first->text(), QStringLiteral("a"));
        QCOMPARE(first->count(), 2);
        // An element is itself the model of its nested elements, so it gets a tester of its own.
        QAbstractItemModelTester childTester(first);
        QCOMPARE(first->get(0)->text(), QStringLiteral("a1"));
        const QModelIndex row = tree->index(0, 0);
        const auto children = tree->data(row, tree->roleForName("children")).value<TreeElement*>();
        // The role must hand out the very element, not a copy: the same pointer that `get`
        // returns.
        QCOMPARE(children, first);

        first->setExpanded(true);
        QSignalSpy texts(first, &TreeElement::textChanged);
        QVERIFY(first->setText(QStringLiteral("A")));
        // Setting the same text again must report no change and emit nothing, so the spy still
        // counts one signal.
        QVERIFY(!first->setText(QStringLiteral("A")));
        QCOMPARE(texts.count(), 1);
        QCOMPARE(tree->data(row, tree->roleForName("text")).toString(), QStringLiteral("A"));
        QVERIFY(tree->data(row, tree->roleForName("expanded")).toBool());
    }

    void steppers()
    {
        const auto stepper = create<StepperModel>(
            "StepperModel { StepperElement { text: 'one'; done: true } StepperElement { text: 'two'; optional: true }"
            " StepperElement { text: 'three'; alertMessage: 'careful' } }");
        QVERIFY(stepper);
        QAbstractItemModelTester tester(stepper.get());
        QCOMPARE(stepper->count(), 3);
        StepperElement* second = stepper->get(1);
        QCOMPARE(second->text(), QStringLiteral("two"));
        QVERIFY(second->optional());
        QCOMPARE(stepper->data(stepper->index(2, 0), stepper->roleForName("alertMessage")).toString(),
            QStringLiteral("careful"));
        auto* extra = new StepperElement;
        stepper->append(extra);
        QCOMPARE(stepper->count(), 4);
        // Appending makes the model the parent, so the bare `new` above is deleted along with the
        // stepper.
        QCOMPARE(extra->parent(), stepper.get());
    }
};

QTEST_MAIN(TreeModelsTest)
#include "TreeModelsTest.moc"
