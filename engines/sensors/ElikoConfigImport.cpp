/*
 * Turns a YAML document of tags and targets into one macro of commands for the show. The file
 * entry point limits size and file kind, then passes the text to the one that parses it. A Plan
 * copies the show's tags and targets, readTags and readTargets edit the copies, and commands()
 * compares them with the starting state and creates commands for the differences. Tags must be
 * read before targets, because a track_uid under a target reaches only tags the plan already
 * holds. A misshapen entry is logged and skipped, while an exception drops the whole plan before
 * anything is pushed.
 */
#include "engines/sensors/ElikoConfigImport.h"

#include "commands/generated/TargetCommands.h"
#include "commands/generated/UwbTagCommands.h"
#include "commands/generated/UwbTagListCommands.h"
#include "model/logs/LogEntryModel.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "model/show/UwbTagList.h"
#include "replication/command/IStack.h"
#include "replication/command/MacroCommand.h"

#include "common/qt/PrintableExcerpt.h"
#include "common/qt/RegularFile.h"

#include <QColor>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tesmir {

namespace {

using netrep::command::MacroCommand;
using netrep::obj::Path;

const QString CATEGORY = QStringLiteral("tesmir");
// Shifting by 20 turns MiB into bytes, so 1 MiB is 1048576. A running total of exactly that many
// bytes still passes; one more is refused.
constexpr std::size_t MAX_TEXT_BYTES = std::size_t(ElikoConfigImport::MAX_SIZE_MIB) << 20;

// The operator log and the snack bar of one import.
class Report {
public:
    explicit Report(const ElikoConfigImport& import)
        : _import(import)
    {
    }

    void info(const QString& text) const { add(text, LogEntryModel::Info); }
    void warn(const QString& text) const { add(text, LogEntryModel::Warning); }
    void error(const QString& text) const
    {
        add(text, LogEntryModel::Error);
        notify(ElikoConfigImport::ERROR_LEVEL, text);
    }
    void success(const QString& text) const
    {
        info(text);
        notify(ElikoConfigImport::INFO_LEVEL, text);
    }

private:
    void add(const QString& text, LogEntryModel::Type type) const
    {
        if (_import.log)
            _import.log->addEntry(text, CATEGORY, type);
    }
    void notify(int level, const QString& text) const
    {
        // Calling an empty std::function throws, so an import without feedback is checked here and
        // goes on with the log alone.
        if (_import.feedback)
            _import.feedback(level, text);
    }

    const ElikoConfigImport& _import;
};

// IsDefined comes first because yaml-cpp returns an invalid node for a key missing from a const
// map, and asking its type throws. A key written without a value is null, so it counts as missing
// here too.
bool isScalar(const YAML::Node& node)
{
    return node.IsDefined() && node.IsScalar();
}

bool isSequence(const YAML::Node& node)
{
    return node.IsDefined() && node.IsSequence();
}

// An avatar is shown as an image: only a local file may be one, never a network address.
bool isLocalFile(const QString& path)
{
    const QString scheme = QUrl(path).scheme();
    return scheme.isEmpty() || scheme == QLatin1String("file");
}

// The unsigned number of a "track_uid"; above the largest signed uid it is refused, since the
// show keeps it signed.
int trackUidOf(const YAML::Node& scalar)
{
    // Text that is no such number makes as() throw, which refuses the whole import and not just
    // this entry. 2147483647 still passes the check below; 2147483648 does not.
    const std::uint32_t value = scalar.as<std::uint32_t>();
    if (value > static_cast<std::uint32_t>(INT_MAX))
        throw std::out_of_range("track_uid " + std::to_string(value) + " is above " + std::to_string(INT_MAX));
    return static_cast<int>(value);
}

// A show tag as the document leaves it; `tag` is null for one the import adds.
struct TagPlan {
    UwbTag* tag = nullptr;
    QString serial;
    QString avatarPath;
    QString kitName;
    QColor color;
    int trackUid = 0;
};

struct TargetPlan {
    Target* target;
    QStringList serials;
};

// Reads the document against the show as it stands and turns the difference into commands;
// the show itself is not touched.
class Plan {
public:
    Plan(Show& show, const Report& report)
        : _show(show)
        , _report(report)
    {
        for (const auto& row : show.uwbObject()->tags()->rows())
            _before.push_back(planOf(*row.item));
        // Both vectors start equal and `_tags` only ever grows at its end, so an index below
        // `_before.size()` names the same tag in both and a higher one a tag to add. commands()
        // relies on this.
        _tags = _before;
        for (std::size_t i = 0; i < _tags.size(); ++i)
            _tagsBySerial.insert(_tags[i].serial, i);
        for (const auto& row : show.targetList()->rows()) {
            _targetByName.insert(row.item->name(), _targets.size());
            _targets.push_back({row.item, row.item->uwbTagSerials()});
        }
    }

    // Edits or adds the tags the document lists and leaves the others alone; nothing here removes
    // a tag. Two entries with one serial edit the same tag, the later values winning.
    void readTags(const YAML::Node& tags)
    {
        if (!isSequence(tags))
            return;
        for (const YAML::Node& entry : tags) {
            if (!entry.IsMap()) {
                _report.warn(QStringLiteral("Found a tag that isn't an object"));
                continue;
            }
            const YAML::Node serial = entry["serial"];
            if (!isScalar(serial)) {
                _report.warn(QStringLiteral("Found a tag without serial, ignore it."));
                continue;
            }
            // tagOf() may grow `_tags`, so the reference it returns holds only until its next
            // call; readTag() adds no tag.
            readTag(entry, tagOf(text(serial)));
        }
    }

    void readTargets(const YAML::Node& targets)
    {
        if (!isSequence(targets))
            return;
        // A sequence under "targets" states the whole assignment: a target it does not name ends
        // without serials, and an empty sequence clears each one. Without such a sequence the
        // targets stay as they are.
        for (TargetPlan& target : _targets)
            target.serials.clear();
        for (const YAML::Node& entry : targets) {
            if (!entry.IsMap()) {
                _report.warn(QStringLiteral("Found a target that isn't an object"));
                continue;
            }
            const QStringList serials = serialsOf(entry["tags"]);
            const YAML::Node name = entry["name"];
            if (isScalar(name))
                assign(text(name), serials);
            // The uid goes to the entry's tags even when its name is absent or matches no target.
            // A serial the plan does not know is passed over.
            const YAML::Node trackUid = entry["track_uid"];
            if (isScalar(trackUid)) {
                const int uid = trackUidOf(trackUid);
                for (const QString& serial : serials) {
                    for (auto it = _tagsBySerial.constFind(serial); it != _tagsBySerial.cend() && it.key() == serial; ++it)
                        _tags[it.value()].trackUid = uid;
                }
            }
        }
    }

    // One macro of every change; null when the document changes nothing.
    std::unique_ptr<MacroCommand> commands() const
    {
        auto macro = std::make_unique<MacroCommand>(QStringLiteral("Import UWB tags"));
        UwbTagList& list = *_show.uwbObject()->tags();
        const Path listPath = *Path::pathBetweenObjects(&_show, &list);
        // `freeUid` keeps rising across the loop because the list does not yet hold the tags
        // planned here, and a restart would pick one uid twice. With uids 1 and 3 in use, two
        // added tags get 2 and 4.
        std::uint32_t freeUid = 0;
        // An added tag is compared with these defaults, so a field the document leaves out yields
        // no command.
        const TagPlan blank;
        for (std::size_t i = 0; i < _tags.size(); ++i) {
            const TagPlan& after = _tags[i];
            const bool added = i >= _before.size();
            if (added) {
                do
                    ++freeUid;
                while (list.item(freeUid));
                new command::UwbTagListInsert(listPath, freeUid, QString(), macro.get());
            }
            const Path path = added ? childPath(listPath, freeUid) : *Path::pathBetweenObjects(&_show, after.tag);
            const TagPlan& before = added ? blank : _before[i];
            setIfChanged<command::SetUwbTagSerial>(*macro, path, before.serial, after.serial);
            setIfChanged<command::SetUwbTagAvatarPath>(*macro, path, before.avatarPath, after.avatarPath);
            setIfChanged<command::SetUwbTagKitName>(*macro, path, before.kitName, after.kitName);
            setIfChanged<command::SetUwbTagColor>(*macro, path, before.color, after.color);
            setIfChanged<command::SetUwbTagTrackUid>(*macro, path, before.trackUid, after.trackUid);
        }
        for (const TargetPlan& target : _targets) {
            setIfChanged<command::SetTargetUwbTagSerials>(*macro, *Path::pathBetweenObjects(&_show, target.target),
                target.target->uwbTagSerials(), target.serials);
        }
        return macro->childCount() > 0 ? std::move(macro) : nullptr;
    }

private:
    // Every value read counts, so that aliases repeating one cannot bring more than a file would.
    QString text(const YAML::Node& scalar)
    {
        // The total runs over tags and targets together. A 1000-byte value repeated by aliases is
        // refused at its 1049th reading, when 1049000 exceeds 1048576.
        const std::string& value = scalar.Scalar();
        _textBytes += value.size();
        if (_textBytes > MAX_TEXT_BYTES)
            throw std::length_error("its values hold more than " + std::to_string(ElikoConfigImport::MAX_SIZE_MIB)
                + " MiB of text, the most an import may bring");
        return QString::fromStdString(value);
    }

    static TagPlan planOf(UwbTag& tag)
    {
        return {&tag, tag.serial(), tag.avatarPath(), tag.kitName(), tag.color(), tag.trackUid()};
    }

    static Path childPath(const Path& list, std::uint32_t uid)
    {
        Path path = list;
        path.takeOwnership(true);
        // Stored leaf first.
        path.mutableUids().insert(path.mutableUids().begin(), uid);
        return path;
    }

    template <class SetClass, class T>
    static void setIfChanged(MacroCommand& macro, const Path& path, const T& before, const T& after)
    {
        if (!(before == after))
            new SetClass(path, after, &macro);
    }

    // The first tag of that serial in list order, the ones this import adds coming last.
    TagPlan& tagOf(const QString& serial)
    {
        const auto first = firstTagIndex(serial);
        if (first)
            return _tags[*first];
        TagPlan added;
        added.serial = serial;
        // Indexed at once, so that a later entry with the same serial edits this tag and its
        // track_uid can reach it.
        _tagsBySerial.insert(serial, _tags.size());
        _tags.push_back(added);
        return _tags.back();
    }

    // The lowest index of a tag of that serial; a serial the show holds twice has two.
    std::optional<std::size_t> firstTagIndex(const QString& serial) const
    {
        std::optional<std::size_t> first;
        // A QMultiHash hands out equal keys with the latest insertion first, so its first hit will
        // not do. For a serial at indexes 2 and 5 the walk meets 5, then 2, and the minimum gives
        // 2.
        for (auto it = _tagsBySerial.constFind(serial); it != _tagsBySerial.cend() && it.key() == serial; ++it)
            first = first ? std::min(*first, it.value()) : it.value();
        return first;
    }

    // Changes only the fields whose keys hold a scalar; the others keep what the show or an
    // earlier entry gave them.
    void readTag(const YAML::Node& entry, TagPlan& tag)
    {
        const YAML::Node avatarPath = entry["avatarPath"];
        if (isScalar(avatarPath)) {
            const QString path = text(avatarPath);
            if (isLocalFile(path))
                tag.avatarPath = path;
            else
                _report.warn(QStringLiteral("Skip avatarPath %1 of tag %2: only a local file can be an avatar")
                                 .arg(path, tag.serial));
        }
        const YAML::Node kit = entry["kit"];
        if (isScalar(kit))
            tag.kitName = text(kit);
        const YAML::Node color = entry["color"];
        if (isScalar(color))
            tag.color = QColor(text(color));
    }

    QStringList serialsOf(const YAML::Node& tags)
    {
        QStringList serials;
        if (!isSequence(tags))
            return serials;
        for (const YAML::Node& tag : tags) {
            if (tag.IsScalar())
                serials << text(tag);
            else
                _report.warn(QStringLiteral("Tag should be scalar"));
        }
        return serials;
    }

    void assign(const QString& name, const QStringList& serials)
    {
        // The first target of that name in list order.
        std::optional<std::size_t> first;
        for (auto it = _targetByName.constFind(name); it != _targetByName.cend() && it.key() == name; ++it)
            first = first ? std::min(*first, it.value()) : it.value();
        if (!first) {
            _report.warn(QStringLiteral("Fail to find target %1, ignore it").arg(name));
            return;
        }
        _report.info(QStringLiteral("Associate %1 to target %2").arg(serials.join(QLatin1Char(',')), name));
        // Replaces the list: when two entries name one target, the later one stands alone.
        _targets[*first].serials = serials;
    }

    Show& _show;
    const Report& _report;
    std::vector<TagPlan> _before;
    std::vector<TagPlan> _tags;
    std::vector<TargetPlan> _targets;
    // Indexes into `_tags` and `_targets`, so that each entry of a long document is found at once.
    QMultiHash<QString, std::size_t> _tagsBySerial;
    QMultiHash<QString, std::size_t> _targetByName;
    std::size_t _textBytes = 0;
};

} // namespace

bool importElikoConfigFromYamlFile(const ElikoConfigImport& import, const std::string& path)
{
    const Report report(import);
    const QString name = QString::fromStdString(path);
    const qint64 maxSize = qint64(ElikoConfigImport::MAX_SIZE_MIB) << 20;
    // The size is checked before any content is read. QFileInfo gives 0 for a file that does not
    // exist, so that case passes here and is left to the read below.
    if (QFileInfo(name).size() > maxSize) {
        // The reason before the path, which the window may cut.
        report.error(QStringLiteral("Fail to open a UWB tag file over %1 MiB, the most one may hold: %2")
                         .arg(ElikoConfigImport::MAX_SIZE_MIB)
                         .arg(name));
        return false;
    }
    QString error;
    // A FIFO or a folder is refused before it is opened: nothing waits for a writer.
    const auto content = common::qt::readRegularFile(name, error, maxSize);
    if (!content) {
        report.error(QStringLiteral("Fail to open %1 : %2").arg(name, error));
        return false;
    }
    if (!importElikoConfigFromYaml(import, content->toStdString()))
        return false;
    report.success(QStringLiteral("Success load %1").arg(name));
    return true;
}

bool importElikoConfigFromYaml(const ElikoConfigImport& import, const std::string& yaml)
{
    const Report report(import);
    // The file's text only as a bounded, printable excerpt: it may be anything.
    const QString text = common::qt::printableExcerpt(QString::fromStdString(yaml));
    report.info(QStringLiteral("Load eliko config from : \r\n%1").arg(text));
    // Checked before parsing, and in this order, so that a null stack is never asked for its
    // authority.
    if (!import.show || !import.stack || !import.stack->hasAuthority()) {
        report.error(QStringLiteral("Fail to import the UWB tags: this station may not edit the show"));
        return false;
    }
    std::unique_ptr<MacroCommand> changes;
    try {
        // Malformed YAML throws here. An empty document is null, both lookups find nothing in it,
        // and the import succeeds without a change.
        const YAML::Node root = YAML::Load(yaml);
        Plan plan(*import.show, report);
        plan.readTags(root["tags"]);
        plan.readTargets(root["targets"]);
        changes = plan.commands();
    } catch (const std::exception& error) {
        report.error(QStringLiteral("Fail to parse %1 : %2").arg(text, common::qt::printableExcerpt(QString::fromUtf8(error.what()))));
        return false;
    }
    // Pushed outside the try block, so that an exception from the push is not reported as a parse
    // failure. release() gives the macro up; null means no difference, which still counts as
    // success.
    if (changes)
        import.stack->push(changes.release());
    return true;
}

} // namespace tesmir
