#pragma once

#include "common/Sanitizers.h"

#if defined(TESMIR_THREAD_SANITIZER)
#include <sanitizer/tsan_interface.h>
#endif

namespace common::qt {

// Qt hands queued calls and posted events to another thread under a futex of its own, which
// ThreadSanitizer does not see. These marks tell it that what one thread wrote before handing
// `token` over is seen by the thread that takes it; elsewhere they are nothing.
inline void markHandedOver([[maybe_unused]] void* token)
{
#if defined(TESMIR_THREAD_SANITIZER)
    __tsan_release(token);
#endif
}

inline void markTakenOver([[maybe_unused]] void* token)
{
#if defined(TESMIR_THREAD_SANITIZER)
    __tsan_acquire(token);
#endif
}

} // namespace common::qt
