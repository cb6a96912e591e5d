// The generated Flux modules, as the program loads them from its resources, against the user
// controller they drive: one signal, one key and one store function per generated slot, in the
// controller's order, with the slot's parameters.
#include "qml/TesmirResources.h"

#include "controllers/ShowController.h"
#include "controllers/ControllerQmlTypes.h"
#include "controls/Corvalite.h"
#include "lumivex/QmlRegistration.h"
#include "controllers/generated/ShowUserController.h"
#include "platform/quickflux/ActionCreator.h"
#include "platform/quickflux/KeyTable.h"
#include "platform/quickflux/QuickFlux.h"
#include "platform/quickflux/Store.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The slots the generator writes: those the controller declares itself, in declaration order.
QList<QMetaMethod> generatedSlots()
{
    // Reads the static meta-object, so no controller is needed. Starting at the method offset
    // leaves out what the base classes declare.
    const QMetaObject& meta = tesmir::ShowUserController::staticMetaObject;
    QList<QMetaMethod> methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Slot)
            methods << meta.method(i);
    }
    return methods;
}

// The signals, or else the functions, that a QML component deriving from `base` declares.
QList<QMetaMethod> declared(const QObject& object, const QMetaObject& base, bool signalsWanted)
{
    // Starting at the base's method count skips everything inherited, so only what the QML file
    // adds is left.
    QList<QMetaMethod> methods;
    for (int i = base.methodCount(); i < object.metaObject()->methodCount(); ++i) {
        const QMetaMethod method = object.metaObject()->method(i);
        // With signalsWanted false this takes every method that is not a signal.
        if ((method.methodType() == QMetaMethod::Signal) == signalsWanted)
            methods << method;
    }
    return methods;
}

// Keeps the order, so comparing two of these lists checks the order and the count as well as the
// names.
QByteArrayList names(const QList<QMetaMethod>& methods)
{
    QByteArrayList list;
    for (const QMetaMethod& method : methods)
        list << method.name();
    return list;
}

// The type a creator signal declares for a parameter of the slot: uids as int, single-precision
// numbers as double, images and the tracking core's floating-point settings as var, the rest as in
// C++.
int qmlType(const QMetaMethod& slot, int parameter)
{
    // The order of the tests matters: a float becomes double even in a slot whose name starts with
    // "setVorn", while a double becomes var only in such a slot and stays double elsewhere.
    const int type = slot.parameterType(parameter);
    if (type == QMetaType::UInt)
        return QMetaType::Int;
    if (type == QMetaType::Float)
        return QMetaType::Double;
    if (type == QMetaType::QImage || (type == QMetaType::Double && slot.name().startsWith("setVorn")))
        return QMetaType::QVariant;
    return type;
}

} // namespace

// Compares the generated modules with the controller's meta-object instead of a list kept by hand,
// so a new slot is covered without a change here. The cases share one engine, which initTestCase
// makes ready, and each creates the objects it needs.
class FluxGeneratorTest : public QObject {
    Q_OBJECT

private:
    // Loads a type as a program would, by importing its module in a tiny document such as "import
    // Tesmir.Actions.Impl 1.0" followed by "Types {}". On failure it prints the QML errors and
    // returns null, so callers verify the result first.
    std::unique_ptr<QObject> create(const QByteArray& module, const QByteArray& type)
    {
        QQmlComponent component(&_engine);
        component.setData("import " + module + " 1.0\n" + type + " {}\n", QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return object;
    }

    // Declared before the engine and so destroyed after it: QML objects never outlive the
    // controller they were registered with.
    tesmir::ShowController _controller;
    QQmlEngine _engine;

private slots:
    // Everything is registered before the first component is created, because imports are resolved
    // at that point.
    void initTestCase()
    {
        tesmir::registerTesmirResourceBundles();
        quickflux::registerQmlTypes();
        tesmir::registerControllerQmlTypes(&_controller);
        // What the module "Tesmir" imports.
        corvalite::loadQmlResources(false);
        corvalite::registerQmlTypes();
        lumivex::registerQmlTypes();
        // With the resource root as import path, the module Tesmir.Stores.Impl is found in the
        // folder ":/Tesmir/Stores/Impl".
        _engine.addImportPath(QStringLiteral("qrc:/"));
    }

    void creatorHasOneSignalPerSlotWithItsParameters()
    {
        auto creator = create("Tesmir.Actions.Impl", "Creator");
        QVERIFY(creator);
        const auto generated = generatedSlots();
        const auto signalList = declared(*creator, quickflux::ActionCreator::staticMetaObject, true);
        // Comes before the loop because a failed comparison leaves the function: past this line
        // both lists have the same length, and index i means the same slot in each.
        QCOMPARE(names(signalList), names(generated));
        for (int i = 0; i < generated.size(); ++i) {
            const QMetaMethod& slot = generated[i];
            // Names count as much as types, since the store reads the message's fields by these
            // names.
            QCOMPARE(signalList[i].parameterNames(), slot.parameterNames());
            for (int p = 0; p < slot.parameterCount(); ++p) {
                QVERIFY2(signalList[i].parameterType(p) == qmlType(slot, p),
                    (slot.methodSignature() + " parameter " + QByteArray::number(p)).constData());
            }
        }
    }

    // Each key's value must be its own name, and the keys must follow the order of the slots.
    void typesHoldTheirOwnNames()
    {
        auto types = create("Tesmir.Actions.Impl", "Types");
        QVERIFY(types);
        const QMetaObject& meta = *types->metaObject();
        QByteArrayList keys;
        for (int i = quickflux::KeyTable::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
            keys << meta.property(i).name();
            QCOMPARE(meta.property(i).read(types.get()).toByteArray(), keys.last());
        }
        QCOMPARE(keys, names(generatedSlots()));
        // One name spelled out, so that the case cannot pass with both lists empty.
        QCOMPARE(types->property("setShowName").toString(), QStringLiteral("setShowName"));
    }

    // The meta-object shows which functions the store has but not what they do, so the second half
    // reads the source text to check the calls.
    void storeCallsEachSlotWithTheMessageFields()
    {
        auto store = create("Tesmir.Stores.Impl", "ShowController");
        QVERIFY(store);
        const auto generated = generatedSlots();
        const auto functions = declared(*store, quickflux::Store::staticMetaObject, false);
        QCOMPARE(names(functions), names(generated));

        QFile file(QStringLiteral(":/Tesmir/Stores/Impl/ShowController.qml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(QStringLiteral("// Generated by")));
        // Captures the function's name, the controller method it calls and the arguments between
        // the brackets. For a slot f(a, b) these should be "f", "f" and "message.a, message.b".
        QRegularExpression call(QStringLiteral(R"(function (\w+)\(message\) \{\n\s*controller\.(\w+)\(([^)]*)\))"));
        auto match = call.globalMatch(text);
        // Walks slots and matches in step, so a function out of order fails at its place. A slot
        // without parameters expects an empty argument text.
        for (const QMetaMethod& slot : generated) {
            QVERIFY(match.hasNext());
            const auto found = match.next();
            QStringList fields;
            for (const QByteArray& parameter : slot.parameterNames())
                fields << "message." + QString::fromUtf8(parameter);
            QCOMPARE(found.captured(1), QString::fromUtf8(slot.name()));
            QCOMPARE(found.captured(2), QString::fromUtf8(slot.name()));
            QCOMPARE(found.captured(3), fields.join(QStringLiteral(", ")));
        }
        // No call may be left over once each slot has had its match.
        QVERIFY(!match.hasNext());
    }

    // Reads the files from the resources, so it checks what is built into the program and not a
    // copy on disk.
    void everyFileOpensWithTheGeneratedComment()
    {
        for (const char* name : {"Actions/Impl/Creator.qml", "Actions/Impl/Types.qml", "Stores/Impl/ShowController.qml"}) {
            QFile file(QStringLiteral(":/Tesmir/") + name);
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            QVERIFY2(file.readLine().startsWith("// Generated by qml/flux.py"), name);
        }
    }

    // Runs the generator twice into the same folder and checks that the second run leaves the
    // modification times alone. Unchanged files that were written again would look new to a build
    // and set off needless work.
    void secondRunRewritesNoFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList arguments{QStringLiteral(FLUX_GENERATOR), QStringLiteral(COMMAND_CATALOGUE), folder.path()};
        QCOMPARE(QProcess::execute(QStringLiteral(PYTHON_EXECUTABLE), arguments), 0);
        // A time far in the past shows any rewrite. Comparing with the first run's own times could
        // miss one when both runs fall within the file system's time resolution.
        const QDateTime old(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        int files = 0;
        for (QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext(); ++files) {
            QFile file(it.next());
            // The file has to be open for its time to be set.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // Also keeps the loops from passing on an empty folder. A change in the number of files
        // the generator writes must be followed here.
        QCOMPARE(files, 5);
        // The same arguments as before, so the output has no reason to differ.
        QCOMPARE(QProcess::execute(QStringLiteral(PYTHON_EXECUTABLE), arguments), 0);
        for (QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            QCOMPARE(QFileInfo(it.next()).lastModified().toUTC(), old);
    }
};

// Supplies the application object that the QML engine needs.
QTEST_MAIN(FluxGeneratorTest)

#include "FluxGeneratorTest.moc"
