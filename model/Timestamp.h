#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace tesmir {

// The application's millisecond clocks behind one replaceable provider: `now` is monotonic
// (engine ticks, measure stamps), `nowSystem` is Unix time. The provider is replaced at start-up
// or in tests only; reads from any thread need no lock.
class Timestamp {
public:
    class IProvider {
    public:
        virtual ~IProvider() = default;
        virtual std::uint64_t now() const = 0;
        // The system clock unless a provider knows better: a test clock moves `now` only.
        virtual std::uint64_t nowSystem() const { return millisecondsOf<std::chrono::system_clock>(); }
    };

    class StlTimestampProvider : public IProvider {
    public:
        std::uint64_t now() const override { return millisecondsOf<std::chrono::steady_clock>(); }
    };

    // 0 when the provider was set to empty.
    static std::uint64_t now()
    {
        const auto& provider = current();
        return provider ? provider->now() : 0;
    }
    static std::uint64_t nowSystem()
    {
        const auto& provider = current();
        return provider ? provider->nowSystem() : 0;
    }
    static void setProvider(std::shared_ptr<IProvider> provider) { current() = std::move(provider); }

private:
    template <class Clock>
    static std::uint64_t millisecondsOf()
    {
        const auto sinceEpoch = Clock::now().time_since_epoch();
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
    }

    static std::shared_ptr<IProvider>& current()
    {
        static std::shared_ptr<IProvider> provider = std::make_shared<StlTimestampProvider>();
        return provider;
    }
};

using StlTimestampProvider = Timestamp::StlTimestampProvider;

} // namespace tesmir
