#pragma once

// The sanitizers this translation unit is built with: GCC says so with a macro, clang with a
// feature test. Each macro is defined, as 1, only under its sanitizer.
#if defined(__SANITIZE_ADDRESS__)
#define TESMIR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESMIR_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define TESMIR_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TESMIR_THREAD_SANITIZER 1
#endif
#endif
