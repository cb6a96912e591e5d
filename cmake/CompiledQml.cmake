# QML and JavaScript compiled at build time (Qt's Quick compiler, qmlcachegen), so that the
# program neither compiles them at its first start nor keeps them in the user's QML cache.
#
# tesmir_compiled_qml_resources(<sources variable> <qrc file>...)
# The resource files must exist at configure time. For each, the compiler's loader takes over
# the resource's name (Q_INIT_RESOURCE(<qrc file's base name>) stays the call that brings it in):
# it registers the compiled units, then the resource itself, bundled under the name
# <base name>_qmlcache. The sources are the compiled units, the loader and the bundle; files
# given in one call share one loader, so one call per folder.
find_package(Qt5QuickCompiler REQUIRED)

function(tesmir_compiled_qml_resources sources)
  qtquick_compiler_add_resources(compiled ${ARGN})
  foreach(source IN LISTS compiled)
    # Data only: no instrumentation or debug information to spend on it.
    if(source MATCHES "_(qml|js|mjs)\\.cpp$")
      set_source_files_properties("${source}" PROPERTIES SKIP_AUTOGEN ON COMPILE_OPTIONS "-O0;-g0;-fno-sanitize=all")
    else()
      set_source_files_properties("${source}" PROPERTIES SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  set(${sources} ${compiled} PARENT_SCOPE)
endfunction()
