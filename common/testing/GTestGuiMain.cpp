#include <QGuiApplication>

#include <gtest/gtest.h>

// Present when the program is built with AddressSanitizer.
extern "C" void __lsan_do_leak_check() __attribute__((weak));

// The GoogleTest main of the programs that show windows and render Qt Quick scenes.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Leaks are looked for while the display connection is up: Mesa keeps a few blocks for the
    // connection's life and unloads its driver when it closes, after which they would show as
    // leaks of an unknown module. Once looked for, they are not looked for again at exit.
    if (&__lsan_do_leak_check)
        __lsan_do_leak_check();
    return result;
}
