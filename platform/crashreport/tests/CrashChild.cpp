// Starts the reporter, then dies of one fault: "null" reads through a null pointer, "overflow"
// uses up its stack. Arguments: the database folder, the service address (empty for none), the
// fault. The tests read the report it leaves.
#include "platform/crashreport/Reporter.h"

#include <cstring>
#include <string>

// Our handler alone, as in a build without AddressSanitizer: its own would take the fault first,
// and give the thread a signal stack that the program would otherwise lack.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:use_sigaltstack=0";
}

namespace crashreport::testing {

// UBSan would stop at the null load itself, before the fault this program is for.
__attribute__((noinline, no_sanitize("null"))) int readThroughNull(volatile int* pointer)
{
    return *pointer;
}

// Each call keeps a page of the stack until there is none left.
__attribute__((noinline)) std::size_t descend(std::size_t depth)
{
    volatile char page[4096];
    page[0] = static_cast<char>(depth);
    if (depth == 0)
        return 0;
    return descend(depth + 1) + static_cast<std::size_t>(page[0]);
}

} // namespace crashreport::testing

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    crashreport::Options options;
    options.databasePath = argv[1];
    options.dsn = argv[2];
    options.release = "tesmir@1.5.6";
    options.environment = "production";
    if (crashreport::Reporter::init(options) != 0)
        return 3;
    crashreport::Reporter::addBreadcrumb("default", "tesmir", "critical", std::string("about to fail: ") + argv[3]);
    if (std::strcmp(argv[3], "null") == 0)
        return crashreport::testing::readThroughNull(nullptr);
    if (std::strcmp(argv[3], "overflow") == 0)
        return static_cast<int>(crashreport::testing::descend(1));
    return 4;
}
