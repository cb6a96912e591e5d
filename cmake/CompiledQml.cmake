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

# Qt's function writes each filtered resource file (<base name>_qmlcache.qrc) anew at every
# configure; one whose text is unchanged gets its earlier time back, or every configure would
# rebuild the resources and relink every program above them.
function(tesmir_compiled_qml_resources sources)
  set(kept "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/qmlcache_kept")
  set(filtered_files)
  foreach(resource IN LISTS ARGN)
    get_filename_component(base "${resource}" NAME_WE)
    set(filtered "${CMAKE_CURRENT_BINARY_DIR}/${base}_qmlcache.qrc")
    list(APPEND filtered_files "${filtered}")
    if(EXISTS "${filtered}")
      file(COPY "${filtered}" DESTINATION "${kept}")
    endif()
  endforeach()
  qtquick_compiler_add_resources(compiled ${ARGN})
  foreach(filtered IN LISTS filtered_files)
    get_filename_component(name "${filtered}" NAME)
    if(EXISTS "${kept}/${name}")
      file(READ "${kept}/${name}" before)
      file(READ "${filtered}" after)
      if(before STREQUAL after)
        file(COPY "${kept}/${name}" DESTINATION "${CMAKE_CURRENT_BINARY_DIR}")
      endif()
    endif()
  endforeach()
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
