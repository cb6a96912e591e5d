#pragma once

#include "fbsjson/JsonBridge.h"
#include "fbsjson/JsonParser.h"

#include <flatbuffers/flatbuffers.h>
#include <flatbuffers/idl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace flatbuffers {

// The JSON form of the table type Root, with the schema pack Rc...: resource classes with
// static data() and path(), included schemas first. JSON is read as a Root table, whatever
// root type the pack declares.
// The schemas are parsed at the instance's first use, and again after a failed parse.
//
// An instance is not thread-safe and is used by one holder at a time. get() keeps that true
// for the pooled instance across threads: it hands the pooled instance out only while nobody
// else holds it, under the type's pool mutex.
template <typename Root, typename... Rc>
class TJsonParser final : public JsonParser
{
    static_assert(sizeof...(Rc) > 0, "a schema pack holds at least one schema");

public:
    TJsonParser() = default;
    TJsonParser(const TJsonParser&) = delete;
    TJsonParser& operator=(const TJsonParser&) = delete;

    // The pooled instance when nobody else holds it, with the options of a new instance;
    // otherwise a new instance, which becomes the pooled one.
    static std::shared_ptr<TJsonParser> get();

    bool strictJson() const override { return _strictJson; }
    void setStrictJson(bool strict) override { _strictJson = strict; }
    bool skipUnexpectedFields() const override { return _skipUnexpectedFields; }
    void setSkipUnexpectedFields(bool skip) override { _skipUnexpectedFields = skip; }
    int indentStep() const override { return _indentStep; }
    void setIndentStep(int step) override { _indentStep = step < 0 ? -1 : step; }
    bool outputDefaultValues() const override { return _outputDefaultValues; }
    void setOutputDefaultValues(bool output) override { _outputDefaultValues = output; }

    bool parse(const char* json) override
    {
        if (!initializeParser())
            return false;
        if (jsonbridge::parseJson(_parser, json, Root::GetFullyQualifiedName(), _strictJson,
                                  _skipUnexpectedFields))
            return true;
        _schemasLoaded = false;
        return false;
    }

    std::string error() const override { return _parser->error_; }
    const std::uint8_t* buffer() const override { return jsonbridge::builtBuffer(*_parser); }
    std::uint32_t size() const override { return jsonbridge::builtSize(*_parser); }
    const void* root() const override { return jsonbridge::rootTable(buffer()); }

    bool isValid() const override
    {
        Verifier verifier(buffer(), size());
        return verifier.VerifyBuffer<Root>(nullptr);
    }

    void reset() override
    {
        _parser = std::make_unique<Parser>();
        _schemasLoaded = false;
        resetConfig();
    }

    void resetConfig() override
    {
        _strictJson = true;
        _outputDefaultValues = true;
        _indentStep = -1;
    }

    bool generateText(const void* buffer, std::string& text) override
    {
        return generateTextFromTable(jsonbridge::rootTable(buffer), text);
    }

    bool generateTextFromTable(const void* table, std::string& text) override
    {
        return initializeParser()
            && jsonbridge::generateJson(*_parser, table, Root::GetFullyQualifiedName(),
                                        {_strictJson, _outputDefaultValues, _indentStep}, text);
    }

private:
    bool initializeParser()
    {
        static const std::array<const char*, sizeof...(Rc)> data{Rc::data()...};
        static const std::array<const char*, sizeof...(Rc)> path{Rc::path()...};
        if (!_schemasLoaded)
            _schemasLoaded = jsonbridge::loadSchemas(_parser, data.data(), path.data(), data.size());
        return _schemasLoaded;
    }

    void restoreDefaults()
    {
        _strictJson = true;
        _outputDefaultValues = true;
        _skipUnexpectedFields = true;
        _indentStep = 2;
    }

    std::unique_ptr<Parser> _parser = std::make_unique<Parser>();
    bool _schemasLoaded = false;
    bool _strictJson = true;
    bool _outputDefaultValues = true;
    bool _skipUnexpectedFields = true;
    std::int32_t _indentStep = 2;
};

template <typename Root, typename... Rc>
std::shared_ptr<TJsonParser<Root, Rc...>> TJsonParser<Root, Rc...>::get()
{
    // Made on first use, so that callers in other static initialisers find it ready. The
    // mutex makes the holder test, the replacement and the copy handed out one step. Only
    // get() or an existing holder can add a holder, so a use count of 1 seen under the
    // mutex means nobody else has the instance.
    static struct Pool
    {
        std::mutex mutex;
        std::shared_ptr<TJsonParser> instance = std::make_shared<TJsonParser>();
    } pool;

    const std::lock_guard<std::mutex> lock(pool.mutex);
    if (pool.instance.use_count() > 1) {
        pool.instance = std::make_shared<TJsonParser>();
        return pool.instance;
    }
    // Taking the copy before touching the instance: its count increment reads the last
    // other holder's releasing decrement, which orders that holder's use before ours.
    std::shared_ptr<TJsonParser> handed = pool.instance;
    handed->restoreDefaults();
    return handed;
}

} // namespace flatbuffers
