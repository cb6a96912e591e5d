#include "model/show/Target.h"

#include "model/ColorFlatbuffers.h"
#include "model/FbsVector.h"
#include "model/OscName.h"
#include "model/StringListFlatbuffers.h"
#include "model/show/OscNameOwner.h"

#include "common/PositiveZero.h"
#include "common/qt/FbsText.h"

#include <optional>

namespace tesmir {

namespace {

// Every floating-point value is read through common::positiveZero: a stored negative zero reads as zero.
using common::positiveZero;

void readVector(const fbs::Vector3f* stored, Target& target, bool (Target::*set)(const QVector3D&))
{
    if (stored)
        (target.*set)(toQVector3D(*stored));
}

void readText(const flatbuffers::String* stored, Target& target, bool (Target::*set)(const QString&))
{
    if (stored)
        (target.*set)(common::qt::textOf(*stored));
}

// A character as a message shows it: quoted, or by its code when it has no glyph (a control, a
// lone surrogate).
QString shown(char32_t code)
{
    return QChar::isPrint(code) ? QStringLiteral("\"%1\"").arg(QString::fromUcs4(&code, 1))
                                : QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}

bool isNameCharacter(QChar c)
{
    static const QString signs = QStringLiteral("-_() .,;[]");
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || signs.contains(c));
}

// The first character of `name` outside the rule, a surrogate pair as one; nothing when none is.
std::optional<char32_t> firstOutside(const QString& name)
{
    for (int i = 0; i < name.size(); ++i) {
        if (isNameCharacter(name[i]))
            continue;
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            return QChar::surrogateToUcs4(name[i], name[i + 1]);
        return name[i].unicode();
    }
    return std::nullopt;
}

QString blankText() { return Target::tr("A target name needs a letter, a digit or a sign besides spaces"); }

auto inUseText(const QString& name)
{
    return [&name](const Target& owner) {
        return Target::tr("Target \"%1\" already answers to the OSC name %2").arg(owner.name(), OscName::escape(name));
    };
}

} // namespace

Target::Target(QObject* parent)
    : TableObject(parent)
    , _merger(new SignalMerger(this))
{
    // A new target's smoothing settings count as changed, so the first diff carries them.
    setReplicatedAttributeChanged(MANUAL_SMOOTHING_GROUP);
    setReplicatedAttributeChanged(PREDICTION_SMOOTHING_GROUP);
    _merger->triggerOn(this, &Target::positionChanged, &Target::predictedPositionChanged, &Target::speedChanged,
        &Target::accelerationChanged, &Target::orientationChanged, &Target::validityChanged,
        &Target::trackerReceivedOnceChanged, &Target::manualChanged, &Target::tagReceivedOnceChanged);
    _merger->forwardTo(this, &Target::updated);
}

QString Target::nameRefusal(const QString& name)
{
    // Character by character: a regular expression matches nothing in text that is not
    // well-formed UTF-16, so a lone surrogate would pass it.
    if (const auto outside = firstOutside(name))
        return tr("%1 cannot be in a target name: use letters, digits, spaces and - _ ( ) . , ; [ ]").arg(shown(*outside));
    if (OscName::isBlank(name))
        return blankText();
    if (name.size() > MAX_NAME_LENGTH)
        return tr("A target name has at most %1 characters, not %2").arg(MAX_NAME_LENGTH).arg(name.size());
    return {};
}

QString Target::nameRefusal(const QString& name, const netrep::obj::ObjectList<Target>* targets, std::uint32_t uid)
{
    return listedNameRefusal(nameRefusal(name), targets, name, uid, inUseText(name));
}

QString Target::takenNameRefusal(const QString& name, const netrep::obj::ObjectList<Target>* targets, std::uint32_t uid)
{
    return listedNameRefusal(QString(), targets, name, uid, inUseText(name));
}

QString Target::renameRefusal(const QString& name) const { return nameRefusal(name, listOf(*this), uid()); }

QString Target::addressRefusal(const QString& name) const
{
    // A stored name is read up to its first zero, so one holding it would come back as another.
    if (name.contains(QChar(0)))
        return tr("U+0000 cannot be in a target name");
    return OscName::isBlank(name) ? blankText() : takenNameRefusal(name, listOf(*this), uid());
}

flatbuffers::Offset<fbs::TargetConfiguration> Target::writeConfiguration(flatbuffers::FlatBufferBuilder& builder) const
{
    fbs::TargetConfigurationBuilder table(builder);
    table.add_enabled(_enabled);
    table.add_manual(_manual);
    table.add_prediction(_prediction);
    table.add_useRawPrediction(_useRawPrediction);
    table.add_predictionSamples(_predictionSamples);
    table.add_maxPredictionDistance(_maxPredictionDistance);
    table.add_resetPredictionDistanceJump(_resetPredictionDistanceJump);
    return table.Finish();
}

flatbuffers::Offset<fbs::TargetDescription> Target::writeDescription(flatbuffers::FlatBufferBuilder& builder) const
{
    const auto name = builder.CreateString(_name.toStdString());
    const auto color = flatbuffersWriteColor(builder, _color);
    const auto avatarPath = builder.CreateString(_avatarPath.toStdString());
    return fbs::CreateTargetDescription(builder, name, color, avatarPath);
}

flatbuffers::Offset<fbs::TargetManualSmoothing> Target::writeManualSmoothing(flatbuffers::FlatBufferBuilder& builder) const
{
    const fbs::Vector3f acceleration = toVector3f(_accelerationStandardDeviationManual);
    const fbs::Vector3f measure = toVector3f(_manualStandardDeviation);
    return fbs::CreateTargetManualSmoothing(builder, _manualSmoothingEnabled, &acceleration, &measure);
}

flatbuffers::Offset<fbs::TargetPredictionSmoothing> Target::writePredictionSmoothing(
    flatbuffers::FlatBufferBuilder& builder) const
{
    const fbs::Vector3f acceleration = toVector3f(_accelerationStandardDeviationPrediction);
    const fbs::Vector3f measure = toVector3f(_predictionStandardDeviation);
    fbs::TargetPredictionSmoothingBuilder table(builder);
    table.add_predictionSmoothingEnabled(_predictionSmoothingEnabled);
    table.add_accelerationStandardDeviationPrediction(&acceleration);
    table.add_predictionStandardDeviation(&measure);
    table.add_minPredictedSpeed(_minPredictedSpeed);
    table.add_maxPredictedSpeed(_maxPredictedSpeed);
    return table.Finish();
}

flatbuffers::Offset<fbs::TargetTagsSmoothing> Target::writeTagsSmoothing(flatbuffers::FlatBufferBuilder& builder) const
{
    const auto serials = flatbuffersWriteStringList(builder, _uwbTagSerials);
    const fbs::Vector3f acceleration = toVector3f(_tagAccelerationStandardDeviation);
    const fbs::Vector3f offset = toVector3f(_tagStandardDeviationOffset);
    const fbs::Vector3f scale = toVector3f(_tagStandardDeviationScale);
    fbs::TargetTagsSmoothingBuilder table(builder);
    table.add_uwbTagSerials(serials);
    table.add_tagEnabled(_tagEnabled);
    table.add_tagKalmanEnabled(_tagKalmanEnabled);
    table.add_tagAccelerationStandardDeviation(&acceleration);
    table.add_tagStandardDeviationOffset(&offset);
    table.add_tagStandardDeviationScale(&scale);
    return table.Finish();
}

flatbuffers::uoffset_t Target::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    const auto requested = [&](std::uint8_t group) { return (attributes >> group) & 1u; };
    flatbuffers::Offset<fbs::TargetConfiguration> configuration;
    flatbuffers::Offset<fbs::TargetDescription> description;
    flatbuffers::Offset<fbs::TargetManualSmoothing> manualSmoothing;
    flatbuffers::Offset<fbs::TargetPredictionSmoothing> predictionSmoothing;
    flatbuffers::Offset<fbs::TargetTagsSmoothing> tagsSmoothing;
    if (requested(CONFIGURATION_GROUP))
        configuration = writeConfiguration(builder);
    if (requested(DESCRIPTION_GROUP))
        description = writeDescription(builder);
    if (requested(MANUAL_SMOOTHING_GROUP))
        manualSmoothing = writeManualSmoothing(builder);
    if (requested(PREDICTION_SMOOTHING_GROUP))
        predictionSmoothing = writePredictionSmoothing(builder);
    if (requested(TAGS_SMOOTHING_GROUP))
        tagsSmoothing = writeTagsSmoothing(builder);

    const fbs::Vector3f position = toVector3f(_position);
    const fbs::Vector3f speed = toVector3f(_speed);
    const fbs::Vector3f acceleration = toVector3f(_acceleration);
    const fbs::Vector3f orientation = toVector3f(_orientation);
    const fbs::Vector3f manualPosition = toVector3f(_manualPosition);
    const fbs::Vector3f predictedPosition = toVector3f(_predictedPosition);
    fbs::TargetBuilder table(builder);
    table.add_description(description);
    table.add_configuration(configuration);
    if (requested(POSITION_GROUP))
        table.add_position(&position);
    if (requested(SPEED_GROUP))
        table.add_speed(&speed);
    if (requested(ACCELERATION_GROUP))
        table.add_acceleration(&acceleration);
    if (requested(ORIENTATION_GROUP))
        table.add_orientation(&orientation);
    table.add_validity(static_cast<float>(_validity));
    table.add_manualSmoothing(manualSmoothing);
    table.add_predictionSmoothing(predictionSmoothing);
    table.add_manual(_manual);
    table.add_manualPosition(&manualPosition);
    table.add_predictedPosition(&predictedPosition);
    table.add_manualZ(_manualZ);
    table.add_smoothingTime(_smoothingTime);
    table.add_trackerUid(_trackerUid);
    table.add_tagsSmoothing(tagsSmoothing);
    table.add_mode2D(_mode2D);
    table.add_manualZFrom(_manualZFrom);
    table.add_manualZTo(_manualZTo);
    return table.Finish().o;
}

bool Target::flatbuffersReadTable(const fbs::Target& table, const netrep::Flags&)
{
    readVector(table.position(), *this, &Target::setPosition);
    readVector(table.speed(), *this, &Target::setSpeed);
    readVector(table.acceleration(), *this, &Target::setAcceleration);
    readVector(table.orientation(), *this, &Target::setOrientation);
    setValidity(positiveZero(table.validity()));
    if (const auto* configuration = table.configuration())
        readConfiguration(*configuration);
    if (const auto* description = table.description())
        readDescription(*description);
    if (const auto* manualSmoothing = table.manualSmoothing())
        readManualSmoothing(*manualSmoothing);
    if (const auto* predictionSmoothing = table.predictionSmoothing())
        readPredictionSmoothing(*predictionSmoothing);
    readRoot(table);
    if (const auto* tagsSmoothing = table.tagsSmoothing())
        readTagsSmoothing(*tagsSmoothing);
    return true;
}

void Target::readConfiguration(const fbs::TargetConfiguration& table)
{
    setEnabled(table.enabled());
    setManual(table.manual());
    setPrediction(table.prediction());
    setUseRawPrediction(table.useRawPrediction());
    setPredictionSamples(table.predictionSamples());
    setMaxPredictionDistance(positiveZero(table.maxPredictionDistance()));
    setResetPredictionDistanceJump(positiveZero(table.resetPredictionDistanceJump()));
}

void Target::readDescription(const fbs::TargetDescription& table)
{
    readText(table.name(), *this, &Target::setName);
    if (const auto* color = table.color())
        setColor(flatbuffersReadColor(color));
    readText(table.avatarPath(), *this, &Target::setAvatarPath);
}

void Target::readManualSmoothing(const fbs::TargetManualSmoothing& table)
{
    readVector(table.manualStandardDeviation(), *this, &Target::setManualStandardDeviation);
    readVector(table.accelerationStandardDeviationManual(), *this, &Target::setAccelerationStandardDeviationManual);
    setManualSmoothingEnabled(table.manualSmoothingEnabled());
}

void Target::readPredictionSmoothing(const fbs::TargetPredictionSmoothing& table)
{
    readVector(table.predictionStandardDeviation(), *this, &Target::setPredictionStandardDeviation);
    readVector(table.accelerationStandardDeviationPrediction(), *this, &Target::setAccelerationStandardDeviationPrediction);
    setPredictionSmoothingEnabled(table.predictionSmoothingEnabled());
    setMinPredictedSpeed(positiveZero(table.minPredictedSpeed()));
    setMaxPredictedSpeed(positiveZero(table.maxPredictedSpeed()));
}

void Target::readRoot(const fbs::Target& table)
{
    setManual(table.manual());
    readVector(table.manualPosition(), *this, &Target::setManualPosition);
    readVector(table.predictedPosition(), *this, &Target::setPredictedPosition);
    setManualZ(positiveZero(table.manualZ()));
    setMode2D(table.mode2D());
    setSmoothingTime(table.smoothingTime());
    setTrackerUid(table.trackerUid());
    setManualZFrom(positiveZero(table.manualZFrom()));
    setManualZTo(positiveZero(table.manualZTo()));
}

void Target::readTagsSmoothing(const fbs::TargetTagsSmoothing& table)
{
    setUwbTagSerials(flatbuffersReadStringList(table.uwbTagSerials()));
    setTagEnabled(table.tagEnabled());
    setTagKalmanEnabled(table.tagKalmanEnabled());
    readVector(table.tagAccelerationStandardDeviation(), *this, &Target::setTagAccelerationStandardDeviation);
    readVector(table.tagStandardDeviationOffset(), *this, &Target::setTagStandardDeviationOffset);
    readVector(table.tagStandardDeviationScale(), *this, &Target::setTagStandardDeviationScale);
}

} // namespace tesmir
