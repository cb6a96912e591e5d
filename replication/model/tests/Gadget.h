#pragma once

#include "fbsjson/TJsonParser.h"
#include "netrep/model/test/fbs/GadgetRc.h"
#include "netrep/model/test/fbs/Gadget_generated.h"
#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace netrep::model::test {

using GadgetJson = flatbuffers::TJsonParser<fbs::Gadget, fbs::GadgetRc>;

// A model class with a JSON form through the pooled parser of its table, or a new one per call. The switches break
// one step of the conversion each, and the last flags seen show what the JSON entry points pass.
class Gadget : public obj::TableObject<fbs::Gadget, Object> {
public:
    flatbuffers::uoffset_t flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags& flags) const override
    {
        lastFlags = flags;
        if (!writes)
            return 0;
        const auto tagOffsets = builder.CreateVectorOfStrings(tags);
        return fbs::CreateGadget(builder, builder.CreateString(label), count, ratio, mode, tagOffsets).o;
    }

    bool flatbuffersReadTable(const fbs::Gadget& gadget, const Flags& flags) override
    {
        lastFlags = flags;
        if (!reads)
            return false;
        label = gadget.label() ? gadget.label()->str() : std::string();
        count = gadget.count();
        ratio = gadget.ratio();
        mode = gadget.mode();
        tags.clear();
        if (gadget.tags()) {
            for (const auto* tag : *gadget.tags())
                tags.push_back(tag->str());
        }
        return true;
    }

    const char* flatbuffersIdentifier() const override { return identifier; }

    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override
    {
        if (!hasParser)
            return {};
        if (freshParser)
            return std::make_shared<GadgetJson>();
        return GadgetJson::get();
    }

    std::string label;
    std::int32_t count = 7;
    double ratio = 0;
    fbs::Mode mode = fbs::Mode::Idle;
    std::vector<std::string> tags;

    bool hasParser = true;
    bool freshParser = false;
    bool writes = true;
    bool reads = true;
    const char* identifier = fbs::GadgetIdentifier();
    mutable Flags lastFlags = 0;
};

} // namespace netrep::model::test
