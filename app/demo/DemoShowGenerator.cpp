// Writes the built-in demo show, the file every show made from the home page starts from:
// page layouts for user 1, example targets, trackers and action areas, the PosiStageNet and
// TesmirOSC output modules and a library of short example action scripts (the files of
// demo/scripts, in the order of their names).
// Usage: tesmir_demo_show <output file> [<show uuid>]
// Without a uuid the show gets a new one; with one the file is the same at every run.
#include "app/ScriptHeader.h"

#include "model/show/Show.h"
#include "replication/obj/Manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUuid>
#include <QVector3D>

#include <cstdio>

namespace tesmir {
namespace {

struct TargetRow {
    const char* name;
    const char* avatar;
};

struct AreaRow {
    const char* name;
    // The number setType() takes; type 1, for example, is exported to JSON as "SpawningArea".
    int type;
    QVector3D position;
    QVector3D scale;
};

struct ParamRow {
    const char* name;
    const char* category;
    int type;
    // An invalid QVariant adds the parameter without a value. Otherwise the value has to be of the
    // kind that `type` names.
    QVariant value;
};

// The view numbers of the layout areas.
enum View : uint {
    // These numbers are stored in the show file through setViewId(). Renumbering an entry here
    // changes which view the demo's pages ask for.
    CameraVideo = 1,
    TargetConnector = 2,
    Stage = 3,
    UwbTags = 4,
    ShowExplorer = 101,
    ActionEditor = 102,
    Modules = 103,
    Actions = 104,
    ActionAreas = 105,
    AppLog = 201,
    Simulator = 202,
};

// Each parameter holds the type its module declares: a value of another type is not restored.
enum ParamType { Bool = 1, Int = 2, String = 4 };

void addTargets(Show& show)
{
    const TargetRow rows[] = {{"LEAD", "qrc:/Tesmir/Avatar/001-man.svg"},
        {"Target 2", "qrc:/Tesmir/Avatar/010-girl-1.svg"}, {"Target 3", "qrc:/Tesmir/Avatar/007-boy-1.svg"},
        {"Target 4", "qrc:/Tesmir/Avatar/021-girl-3.svg"}};
    for (const auto& row : rows) {
        show.targetList()->append([&](Target* target) {
            target->setName(QString::fromLatin1(row.name));
            target->setAvatarPath(QString::fromLatin1(row.avatar));
        });
    }
    // The trackers are appended without any settings, so they keep their defaults.
    for (int i = 0; i < 16; ++i)
        show.trackerList()->append();
}

void addAreas(Show& show)
{
    // In each row the x position is minus half the x scale, such as -8 for a width of 16. Changing
    // a width means changing both numbers.
    const AreaRow rows[] = {{"SPAWNING MAIN", 1, {-5, 0, 0}, {10, 8, 2}}, {"TRACKING MAIN", 2, {-8, -2, 0}, {16, 12, 2}},
        {"MEGA SPAWN", 1, {-20, -20, -2}, {40, 40, 5}}, {"STAGE", 0, {-4, 1, 0}, {8, 6, 2}}};
    for (const auto& row : rows) {
        show.actionAreaList()->append([&](ActionArea* area) {
            area->setName(QString::fromLatin1(row.name));
            area->setType(row.type);
            area->setPosition(row.position);
            area->setScale(row.scale);
            area->setEnabled(true);
            area->setVisible(true);
        });
    }
}

// One split of a page's area: the area keeps the top (horizontal) or left part, the new one
// takes the rest and shows `view`.
void split(AreaList& areas, uint areaUid, bool horizontal, int position, uint view)
{
    // When the split gives no area there is nothing to set a view on, and the page goes without
    // that view; no error is raised.
    if (Area* created = areas.split(std::uint32_t{areaUid}, horizontal, position, 0u, true))
        created->setViewId(view);
}

void layPages(Show& show)
{
    // Neither the page nor its area is checked for null. The sanitize() at the start of main() has
    // to have given user 1 the pages 1 to 6, each with an area 1.
    const auto page = [&](uint uid) -> AreaList& { return *show.getUserPage(1, 1, int(uid))->areaList(); };
    const auto view = [&](uint pageUid, uint areaUid, uint viewId) { page(pageUid).item(areaUid)->setViewId(viewId); };

    view(1, 1, CameraVideo);
    // Area 1 keeps its uid and shrinks with each split. Here it first keeps the left part up to
    // 650, then the top of that part up to 700, so the simulator lies below the camera and not
    // below the target connector.
    split(page(1), 1, false, 650, TargetConnector);
    split(page(1), 1, true, 700, Simulator);

    view(2, 1, CameraVideo);
    split(page(2), 1, false, 600, ShowExplorer);

    view(3, 1, ActionAreas);
    split(page(3), 1, true, 600, AppLog);
    split(page(3), 1, false, 350, CameraVideo);
    // Area 2 is meant to be the one the page's first split made, the log at the bottom. The result
    // is action areas and camera on top, log and stage below. Reordering the splits could make uid
    // 2 another area.
    split(page(3), 2, false, 350, Stage);

    view(4, 1, Modules);
    split(page(4), 1, false, 400, Actions);
    split(page(4), 1, true, 600, AppLog);

    view(5, 1, ActionEditor);
    view(6, 1, UwbTags);
}

// The uid is chosen by the caller, unlike those of the targets and areas, which are appended.
// Parameters are stored in the order of the rows.
void addModule(Show& show, std::uint32_t uid, const char* name, quint32 pluginUid, std::initializer_list<ParamRow> params)
{
    show.moduleList()->insert(uid, [&](Module* module) {
        module->setName(QString::fromLatin1(name));
        module->setPluginUid(pluginUid);
        module->setPluginBuiltIn(true);
        for (const auto& row : params) {
            module->properties()->append([&](ActionParam* param) {
                param->setName(QString::fromLatin1(row.name));
                param->setCategory(QString::fromLatin1(row.category));
                param->setType(row.type);
                if (row.value.isValid())
                    param->setValue(row.value);
            });
        }
    });
}

void addModules(Show& show)
{
    // The frequency is the text "60" because its row says String, while port and ttl are Int.
    // Writing it as a number would break the rule stated at ParamType.
    addModule(show, 1, "PosiStageNet", 103,
        {{"output_name", "Network", String, QStringLiteral("Tesmir")},
            {"output_ip", "Network", String, QStringLiteral("236.10.10.10")}, {"output_port", "Network", Int, 56565},
            {"output_ttl", "Network", Int, 1}, {"output_frequency", "Network", String, QStringLiteral("60")},
            {"x_remap", "Remap", String, QStringLiteral("X")}, {"y_remap", "Remap", String, QStringLiteral("Y")},
            {"z_remap", "Remap", String, QStringLiteral("Z")}, {"output_send_only_valid", "Configuration", Bool, true}});
    // Both addresses are the loopback one, so the demo's OSC traffic stays on this machine. The
    // ports differ, 14000 in and 14001 out, so the output does not feed the module's own input.
    addModule(show, 4, "TesmirOSC", 1001,
        {{"inputEnabled", "Network", Bool, true}, {"inputAddress", "Network", String, QStringLiteral("127.0.0.1")},
            {"inputPort", "Network", Int, 14000}, {"outputEnabled", "Network", Bool, true},
            {"outputAddress", "Network", String, QStringLiteral("127.0.0.1")}, {"outputPort", "Network", Int, 14001},
            {"feedbackPeriodMs", "Network", Int, 100}});
}

// False when a script cannot be read or its header lacks a field.
bool addScripts(Show& show)
{
    const QDir folder(QStringLiteral(":/demo/scripts"));
    // Sorting by name fixes the order of the scripts in the show, which a repeatable output file
    // needs.
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    // The folder is a Qt resource built into the program. If it is absent, the listing is simply
    // empty and not an error, so that case is caught here.
    if (names.isEmpty()) {
        std::fprintf(stderr, "the demo scripts are missing\n");
        return false;
    }
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read the demo script %s\n", qPrintable(name));
            return false;
        }
        const QByteArray text = file.readAll();
        // The string view only borrows the bytes of `text`, which therefore has to outlive the
        // call.
        const auto header = extractInfoFromScript(std::string_view(text.constData(), std::size_t(text.size())));
        if (!header.name || !header.category || !header.description) {
            std::fprintf(stderr, "the demo script %s lacks a header field\n", qPrintable(name));
            return false;
        }
        show.actionScriptList()->append([&](ActionScript* item) {
            item->setName(QString::fromStdString(*header.name));
            item->setCategory(QString::fromStdString(*header.category));
            item->setDescription(QString::fromStdString(*header.description));
            // The whole text is stored, header included; the name, category and description set
            // above are copies of the header's fields.
            item->setScript(QString::fromUtf8(text));
        });
    }
    return true;
}

} // namespace
} // namespace tesmir

// Returns 2 for wrong arguments, 1 when the show cannot be built or written, and 0 on success.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <output file> [<show uuid>]\n", argv[0]);
        return 2;
    }
    using namespace tesmir;
    Show show;
    if (argc == 3) {
        const QUuid uuid = QUuid::fromString(QLatin1String(argv[2]));
        // A malformed text parses to the null uuid, so this one check refuses both that and a null
        // uuid given on purpose.
        if (uuid.isNull()) {
            std::fprintf(stderr, "not a uuid: %s\n", argv[2]);
            return 2;
        }
        show.setShowUid(uuid);
    }
    // Gives the empty show its standard parts, user 1 among them, which layPages() then uses
    // unchecked. The second call, after the content is in, puts the finished show in order before
    // it is written.
    show.sanitize();
    show.setName(QStringLiteral("Demo"));
    addTargets(show);
    addAreas(show);
    layPages(show);
    addModules(show);
    // Leaves before the output file is opened, so a bad script does not touch an earlier demo
    // show.
    if (!addScripts(show))
        return 1;
    show.sanitize();

    netrep::obj::Manager manager;
    manager.setRoot(&show);
    flatbuffers::FlatBufferBuilder builder(1024);
    const auto root = manager.flatbuffersWrite(builder, 0);
    // The manager refers to the local show, so it lets go of it here, before the result is
    // checked, and does so on success and failure alike.
    manager.clearRoot();
    if (root == 0) {
        std::fprintf(stderr, "the demo show cannot be written\n");
        return 1;
    }
    // The identifier goes into the buffer's header, where a reader can check what kind of file it
    // has.
    builder.Finish(flatbuffers::Offset<void>(root), netrep::obj::Manager::flatbuffersIdentifier());
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    // QSaveFile writes to a temporary file and puts it in place at commit(). If opening, a short
    // write or the commit fails, an existing file stays as it was.
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(builder.GetBufferPointer()), qint64(builder.GetSize()))
               != qint64(builder.GetSize())
        || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
