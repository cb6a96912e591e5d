#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

namespace common {

// A library's millisecond clock behind a replaceable provider. `Owner` is the library's
// `Timestamp` class, `Rep` its count type and `Clock` the std clock of its default provider
// (wall time for most libraries, a monotonic clock where only differences matter).
// The provider is replaced at start-up or in tests only; reads need no lock.
template <class Owner, class Rep, class Clock = std::chrono::system_clock>
class Timestamp {
public:
    class IProvider {
    public:
        virtual ~IProvider() = default;
        virtual Rep now() const = 0;
    };

    // Whole milliseconds of `Clock`, truncated toward zero.
    class StlTimestampProvider : public IProvider {
    public:
        Rep now() const override
        {
            const auto sinceEpoch = Clock::now().time_since_epoch();
            return static_cast<Rep>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
        }
    };

    // The provider's time, or 0 when the provider was set to empty.
    static Rep now()
    {
        const auto& provider = current();
        return provider ? provider->now() : Rep{0};
    }

    static void setProvider(std::shared_ptr<IProvider> provider) { current() = std::move(provider); }

private:
    static std::shared_ptr<IProvider>& current()
    {
        static std::shared_ptr<IProvider> provider = std::make_shared<StlTimestampProvider>();
        return provider;
    }
};

// The start of the interval of `intervalMs` that `now` lies in, `start` being the current one's:
// `now` begins the next once the current one is over (or the clock went back).
inline std::uint64_t intervalStartAt(std::uint64_t start, std::uint64_t now, std::uint64_t intervalMs)
{
    return now >= start && now - start < intervalMs ? start : now;
}

} // namespace common
