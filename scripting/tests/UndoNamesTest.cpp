#include "scripting/JsModule.h"
#include "scripting/JsTarget.h"
#include "scripting/tests/ScriptRig.h"

#include "controllers/ShowController.h"
#include "controllers/generated/ShowUserController.h"
#include "model/OscName.h"
#include "model/layout/UserList.h"
#include "model/show/ModuleList.h"
#include "model/show/TargetList.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tesmir {
namespace {

// Targets and modules 1 "Lead" and 2 "Back" in a show of two users, each editing through a user
// controller of their own stack, as the window does, and a script that sees each of them as
// `target1`, `target2`, `module1` and `module2`.
struct NamesRig : jstest::ScriptRig {
    NamesRig()
    {
        show.userList()->insert(1);
        show.userList()->insert(2);
        for (const auto& [uid, name] : {std::pair{1u, "Lead"}, std::pair{2u, "Back"}}) {
            show.targetList()->insert(uid, [name = name](Target* t) { t->setName(QString::fromLatin1(name)); });
            show.moduleList()->insert(uid, [name = name](Module* m) { m->setName(QString::fromLatin1(name)); });
        }
        controller.setShow(&show);
        for (auto [user, uid] : {std::pair{&first, 1}, std::pair{&second, 2}}) {
            user->setController(&controller);
            user->setUserUid(uid);
        }
        for (const uint uid : {1u, 2u}) {
            view<JsTarget>(QStringLiteral("target%1").arg(uid), show.targetList(), uid);
            view<JsModule>(QStringLiteral("module%1").arg(uid), show.moduleList(), uid);
        }
    }

    ~NamesRig() { controller.setShow(nullptr); }

    template <class View, class List>
    void view(const QString& name, List* list, uint uid)
    {
        auto* v = publish(name, new View(&engine));
        v->setShow(&show);
        v->setUid(uid);
        v->setList(list);
    }

    ShowController controller;
    ShowUserController first;
    ShowUserController second;
};

// The targets or the modules, and how each side edits them.
struct NamedList {
    const char* word;   // "Target" or "Module"
    const char* script; // the script's views of the items, before their uid
    netrep::model::BaseList* (*list)(Show&);
};

const NamedList NAMED_LISTS[] = {
    {"Target", "target", [](Show& show) -> netrep::model::BaseList* { return show.targetList(); }},
    {"Module", "module", [](Show& show) -> netrep::model::BaseList* { return show.moduleList(); }},
};

// The names of a list's items, by uid.
std::vector<std::pair<std::uint32_t, std::string>> namesOf(const netrep::model::BaseList& list)
{
    std::vector<std::pair<std::uint32_t, std::string>> named;
    for (int row = 0; row < list.count(); ++row) {
        const QObject* item = list.getAtModelId(row);
        named.emplace_back(item->property("uid").toUInt(), item->property("name").toString().toStdString());
    }
    return named;
}

// The operator (user 1) edits item 1 of a list and takes a step back or forth after another,
// user 2 or a script, gave item 2 a name. An undo or redo that would give a name whose OSC form
// another item of the list has changes nothing, and the step leaves the history as any step that
// cannot apply does, here as one whose item another edited meanwhile: the window hears why.
TEST(UndoNames, AnUndoOrRedoNeverGivesANameAnotherAnswersTo)
{
    enum class Back { Undo, Redo };
    // Refused for the name; dropped unsaid, as a step whose item another edited meanwhile; made.
    enum class Outcome { Refused, Dropped, Made };
    struct Case {
        const char* what;
        // The operator's edits before the other's rename, through its controller.
        std::function<void(ShowUserController&, const NamedList&, const QVariant& list, const QVariant& item)> edit;
        Back step;
        std::uint32_t renamed; // the item the other renames
        const char* name;      // what it renames it
        const char* form;      // that name's OSC form
        Outcome outcome;
    };
    const auto rename = [](ShowUserController& user, const NamedList& kind, const QVariant& item, const char* name) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&user, QByteArray("set") + kind.word + "Name",
            Q_ARG(QVariant, item), Q_ARG(QString, QString::fromLatin1(name))));
    };
    const auto renameToSolo = [&](auto& user, auto& kind, auto&, auto& item) { rename(user, kind, item, "Solo"); };
    const auto listSlot = [](const NamedList& kind, const char* operation) {
        return QByteArray(kind.word).toLower() + "List" + operation;
    };
    const auto solo = QVariant(QVariantMap{{"name", "Solo"}});
    const std::vector<Case> cases = {
        {"rename undone", renameToSolo, Back::Undo, 2, "lead", "lead", Outcome::Refused},
        {"rename redone",
            [&](auto& user, auto& kind, auto& list, auto& item) {
                renameToSolo(user, kind, list, item);
                user.undo();
            },
            Back::Redo, 2, " SOLO ", "solo", Outcome::Refused},
        {"erase undone",
            [&](auto& user, auto& kind, auto& list, auto&) {
                ASSERT_TRUE(QMetaObject::invokeMethod(&user, listSlot(kind, "Erase"), Q_ARG(QVariant, list), Q_ARG(uint, 1)));
            },
            Back::Undo, 2, "LEAD", "lead", Outcome::Refused},
        {"append redone",
            [&](auto& user, auto& kind, auto& list, auto&) {
                ASSERT_TRUE(QMetaObject::invokeMethod(&user, listSlot(kind, "Append"), Q_ARG(QVariant, list), Q_ARG(QVariant, solo)));
                user.undo();
            },
            Back::Redo, 2, "solo", "solo", Outcome::Refused},
        {"create from a view redone",
            [&](auto& user, auto&, auto& list, auto&) {
                ASSERT_NE(user.createListItem(list, BaseShowUserController::SmallestFreeUid, solo, {}, {}), 0u);
                user.undo();
            },
            Back::Redo, 2, "Solo", "solo", Outcome::Refused},
        {"rename undone, its item renamed meanwhile", renameToSolo, Back::Undo, 1, "Third", "third", Outcome::Dropped},
        {"rename undone, another name given meanwhile", renameToSolo, Back::Undo, 2, "Second", "second", Outcome::Made},
    };
    const auto check = [&](const NamedList& kind, const Case& c, bool byScript) {
        NamesRig rig;
        netrep::model::BaseList& list = *kind.list(rig.show);
        const auto pathOf = [&](std::uint32_t uid) { return list.get(uid)->property("path"); };
        c.edit(rig.first, kind, list.property("path"), pathOf(1));
        if (byScript)
            rig.run(QStringLiteral("%1%2.name = '%3'").arg(kind.script).arg(c.renamed).arg(c.name));
        else
            rename(rig.second, kind, pathOf(c.renamed), c.name);
        ASSERT_EQ(list.get(c.renamed)->property("name").toString().toStdString(), c.name) << "the other's rename";
        const ShowCommandStack& stack = *rig.controller.getUserStack(1);
        const QString text = c.step == Back::Undo ? stack.undoText() : stack.redoText();
        const auto before = namesOf(list);
        const int count = stack.count();
        const int index = stack.index();
        QSignalSpy refused(&rig.first, &BaseShowUserController::refused);

        c.step == Back::Undo ? rig.first.undo() : rig.first.redo();
        std::vector<std::string> told;
        for (const QList<QVariant>& signal : refused)
            told.push_back(signal.at(0).toString().toStdString());
        std::vector<std::string> why;
        if (c.outcome == Outcome::Refused)
            why.push_back(QStringLiteral("Fail to %1 \"%2\": %3 \"%4\" already answers to the OSC name %5")
                              .arg(c.step == Back::Undo ? "undo" : "redo", text, kind.word, c.name, c.form)
                              .toStdString());
        EXPECT_EQ(told, why) << "the window hears why";
        if (c.outcome == Outcome::Made) {
            EXPECT_NE(namesOf(list), before);
            EXPECT_EQ(stack.count(), count);
            return;
        }
        EXPECT_EQ(namesOf(list), before) << "nothing changes";
        EXPECT_EQ(stack.count(), count - 1) << "the step leaves the history";
        EXPECT_EQ(stack.index(), c.step == Back::Undo ? index - 1 : index);
    };
    for (const NamedList& kind : NAMED_LISTS) {
        for (const Case& c : cases) {
            for (const bool byScript : {false, true}) {
                SCOPED_TRACE(std::string(kind.word) + ", " + c.what + (byScript ? ", by a script" : ", by user 2"));
                check(kind, c, byScript);
            }
        }
    }
}

// A module name holding U+0000 never reaches the list: every reader of a stored name ends it
// there, so an erase taken back (as a show reopened or a replica) would give another name, one
// another module answers to ("Lamp" U+0000 "x" as a second "Lamp") or a blank one. However the
// name is given, it is refused with the reason, and a create of "Lamp", the create or rename,
// an erase of the last module and an undo leave every module on an address of its own.
TEST(UndoNames, AModuleNameHoldingU0000NeverComesBackAsAnother)
{
    struct Name {
        QString name;
        const char* script; // the name as a script writes it
    };
    const Name names[] = {
        {QStringLiteral("Lamp\0x"), "'Lamp\\u0000x'"},
        {QStringLiteral("\0Lamp"), "'\\u0000Lamp'"},
        {QStringLiteral("Lamp\0"), "'Lamp\\u0000'"},
    };
    // Each way gives the name to a new module or to module 2; what the window or the script heard.
    struct Way {
        const char* what;
        bool renames; // module 2, else a new module
        std::function<QString(NamesRig&, const QVariant& list, const Name&)> give;
    };
    const auto toldBy = [](ShowUserController& user, const std::function<void()>& edit) {
        QSignalSpy refused(&user, &BaseShowUserController::refused);
        edit();
        return refused.isEmpty() ? QString() : refused.takeFirst().at(0).toString();
    };
    const std::vector<Way> ways = {
        {"an append", false,
            [&](NamesRig& rig, const QVariant& list, const Name& n) {
                return toldBy(rig.first, [&] { rig.first.moduleListAppend(list, QVariantMap{{"name", n.name}}); });
            }},
        {"a create from a view", false,
            [&](NamesRig& rig, const QVariant& list, const Name& n) {
                const QVariant json = QVariantMap{{"name", n.name}};
                return toldBy(rig.first,
                    [&] { rig.first.createListItem(list, BaseShowUserController::SmallestFreeUid, json, {}, {}); });
            }},
        {"a rename", true,
            [&](NamesRig& rig, const QVariant&, const Name& n) {
                const QVariant path = rig.show.moduleList()->get(2)->property("path");
                return toldBy(rig.first, [&] { rig.first.setModuleName(path, n.name); });
            }},
        {"a script's rename", true,
            [](NamesRig& rig, const QVariant&, const Name& n) {
                const QString write = QStringLiteral("module2.name = %1").arg(QLatin1String(n.script));
                return rig.run(QStringLiteral("try { %1; '' } catch (e) { e.message }").arg(write));
            }},
    };
    for (const Name& n : names) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.what) + " of " + n.script);
            NamesRig rig;
            ModuleList& modules = *rig.show.moduleList();
            const QVariant list = modules.property("path");
            rig.first.moduleListAppend(list, QVariantMap{{"name", "Lamp"}});
            ASSERT_EQ(modules.count(), 3);

            const QString why = Module::nameRefusal(n.name);
            EXPECT_FALSE(why.isEmpty());
            EXPECT_EQ(way.give(rig, list, n).toStdString(), why.toStdString()) << "told why";
            const uint last = modules.getAtModelId(modules.count() - 1)->property("uid").toUInt();
            rig.first.moduleListErase(list, way.renames ? 2 : last);
            rig.first.undo();

            std::set<QString> forms;
            for (const auto& [uid, name] : namesOf(modules)) {
                const QString text = QString::fromStdString(name);
                EXPECT_FALSE(text.contains(QChar(0))) << uid;
                EXPECT_FALSE(OscName::isBlank(text)) << uid << " answers to no address";
                EXPECT_TRUE(forms.insert(OscName::canonical(text, Qt::CaseInsensitive)).second)
                    << uid << " answers to the address of another: " << name;
            }
        }
    }
}

} // namespace
} // namespace tesmir
