// Sanitizer settings built into every test program, so they hold however the program is
// started (ctest, test discovery, a debugger).

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Qt is not built for ThreadSanitizer: its own accesses and the futexes it hands events over
// with are invisible, so what its code touches is left out rather than reported as races.
const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}

// Allocations that Qt's platform plugins and system libraries keep for the whole process.
const char* __lsan_default_suppressions()
{
    return "leak:QPlatformScreen\n"
           "leak:QPlatformIntegration\n"
           "leak:libfontconfig\n"
           "leak:libdbus\n"
           "leak:libglib\n"
           // 40 bytes a popup of Qt Quick Controls sometimes keeps at exit (Qt 5.15.8).
           "leak:libQt5QuickTemplates2\n"
           // 32 bytes of a shader effect's node that the render thread sometimes keeps at exit
           // when the machine is busy (Qt 5.15.8).
           "leak:QQuickOpenGLShaderEffect::handleUpdatePaintNode\n"
           // 96 bytes the batch renderer makes for a node it shadows, which it sometimes keeps
           // at exit after popups opened and closed one after another (Qt 5.15.8).
           "leak:QSGBatchRenderer::Renderer::nodeWasAdded\n";
}
}
