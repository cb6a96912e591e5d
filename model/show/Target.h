#pragma once

#include "model/SignalMerger.h"
#include "tesmir/fbs/Target_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector3D>

#include <cstdint>

namespace netrep::obj {
template <class T>
class ObjectList;
} // namespace netrep::obj

namespace tesmir {

// One performer followed on stage: what the user sets (description, configuration), what the
// tracking engine writes every tick (motion) and the settings of the three filters the engine runs
// for it. Motion changes of one event-loop turn give one `updated()` on a later turn. The
// properties come from the declaration table Target.properties.
class Target : public netrep::obj::TableObject<fbs::Target, netrep::model::Object> {
    Q_OBJECT
#include "model/show/TargetProperties.h"

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t CONFIGURATION_GROUP = 1;
    static constexpr std::uint8_t POSITION_GROUP = 2;
    static constexpr std::uint8_t MANUAL_POSITION_GROUP = 3;
    static constexpr std::uint8_t PREDICTED_POSITION_GROUP = 4;
    static constexpr std::uint8_t SPEED_GROUP = 5;
    static constexpr std::uint8_t ACCELERATION_GROUP = 6;
    static constexpr std::uint8_t ORIENTATION_GROUP = 7;
    static constexpr std::uint8_t VALIDITY_GROUP = 8;
    static constexpr std::uint8_t MANUAL_SMOOTHING_GROUP = 9;
    static constexpr std::uint8_t PREDICTION_SMOOTHING_GROUP = 10;
    static constexpr std::uint8_t TAGS_SMOOTHING_GROUP = 11;
    static constexpr const char* IDENTIFIER = "TTGT";

    // The longest name the views may give.
    static constexpr int MAX_NAME_LENGTH = 32;

    explicit Target(QObject* parent = nullptr);

    // The rule of a name given in the views: at most MAX_NAME_LENGTH letters, digits, spaces and
    // - _ ( ) . , ; [ ], not blanks only. Why `name` breaks it, or nothing when it keeps to it.
    // The setter holds no rule: a show stored with other names opens with them.
    static QString nameRefusal(const QString& name);
    // The same, and why no target of `targets` but the one at `uid` (0: a new one; no list: none)
    // may have it: another target's name has its OSC form (OscName), so both would answer to one
    // address.
    static QString nameRefusal(const QString& name, const netrep::obj::ObjectList<Target>* targets, std::uint32_t uid);
    // Why no target of `targets` but the one at `uid` (0: a new one) may have `name`, whatever
    // rule the name keeps to: another target's name has its OSC form. Nothing when none has.
    static QString takenNameRefusal(const QString& name, const netrep::obj::ObjectList<Target>* targets, std::uint32_t uid);
    // Why this target may not be renamed `name`: the rule, and a name in use in its list.
    QString renameRefusal(const QString& name) const;
    // Why no write may call this target `name`, a script's among them, which may give any name its
    // setter takes: one holding U+0000, at which a stored name ends; a blank name, which answers to
    // no address; or one in use in its list.
    QString addressRefusal(const QString& name) const;

    // Groups pick the sub-tables and the four motion vectors; the other root fields are always
    // written.
    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void updated();
    // Asks the engine serving this target to place it at `worldPosition`.
    void setManualPositionDeprecated(QVector3D worldPosition, bool doPrediction = true);

protected:
    bool flatbuffersReadTable(const fbs::Target& table, const netrep::Flags& flags) override;

private:
    flatbuffers::Offset<fbs::TargetConfiguration> writeConfiguration(flatbuffers::FlatBufferBuilder& builder) const;
    flatbuffers::Offset<fbs::TargetDescription> writeDescription(flatbuffers::FlatBufferBuilder& builder) const;
    flatbuffers::Offset<fbs::TargetManualSmoothing> writeManualSmoothing(flatbuffers::FlatBufferBuilder& builder) const;
    flatbuffers::Offset<fbs::TargetPredictionSmoothing> writePredictionSmoothing(
        flatbuffers::FlatBufferBuilder& builder) const;
    flatbuffers::Offset<fbs::TargetTagsSmoothing> writeTagsSmoothing(flatbuffers::FlatBufferBuilder& builder) const;
    void readConfiguration(const fbs::TargetConfiguration& table);
    void readDescription(const fbs::TargetDescription& table);
    void readManualSmoothing(const fbs::TargetManualSmoothing& table);
    void readPredictionSmoothing(const fbs::TargetPredictionSmoothing& table);
    void readRoot(const fbs::Target& table);
    void readTagsSmoothing(const fbs::TargetTagsSmoothing& table);

    SignalMerger* _merger;
};

} // namespace tesmir
