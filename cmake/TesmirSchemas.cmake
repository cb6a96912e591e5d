# tesmir_add_schemas(<target> SCHEMAS <file.fbs>... [TEXTLESS <file.fbs>...] [OBJECT_API] [SHARED_PTR])
#
# For every schema: its generated C++ header lands in the build folder under the schema's
# resource path (the namespace joined by "/", e.g. "psn/fbs/Tracker_generated.h"), and its
# text is built into <target> as a resource class "<Base>Rc" in the schema's namespace, with
# static data() (the text, NUL-terminated) and path() (e.g. "psn/fbs/Tracker.fbs").
# Includes between schemas use those resource paths. TEXTLESS schemas get their header but no
# resource class: their text is not kept in the program. SHARED_PTR makes the object API hold
# sub-objects by std::shared_ptr.
set(TESMIR_RUN_FLATC "${CMAKE_CURRENT_LIST_DIR}/RunFlatc.cmake")

function(tesmir_add_schemas target)
  cmake_parse_arguments(ARG "OBJECT_API;SHARED_PTR" "" "SCHEMAS;TEXTLESS" ${ARGN})
  set(flags --cpp --keep-prefix --gen-name-strings --scoped-enums)
  if(ARG_OBJECT_API)
    list(APPEND flags --gen-object-api)
  endif()
  if(ARG_SHARED_PTR)
    list(APPEND flags --cpp-ptr-type std::shared_ptr)
  endif()

  set(staged)
  foreach(schema IN LISTS ARG_SCHEMAS ARG_TEXTLESS)
    get_filename_component(source "${schema}" ABSOLUTE)
    get_filename_component(base "${schema}" NAME_WE)
    file(STRINGS "${source}" nsLine REGEX "^[ \t]*namespace[ \t]+[A-Za-z0-9_.]+[ \t]*;")
    if(NOT nsLine)
      message(FATAL_ERROR "${schema}: a schema must declare its namespace")
    endif()
    list(GET nsLine -1 nsLine)
    string(REGEX REPLACE "^[ \t]*namespace[ \t]+([A-Za-z0-9_.]+).*$" "\\1" ns "${nsLine}")
    string(REPLACE "." "/" nsDir "${ns}")
    string(REPLACE "." "::" nsCpp "${ns}")
    set(outDir "${TESMIR_GENERATED_DIR}/${nsDir}")
    set(resourcePath "${nsDir}/${base}.fbs")

    configure_file("${source}" "${outDir}/${base}.fbs" COPYONLY)
    list(APPEND staged "${outDir}/${base}.fbs")
    if(schema IN_LIST ARG_TEXTLESS)
      list(APPEND outputs "${outDir}/${base}_generated.h")
      list(APPEND outDirs "${outDir}")
      continue()
    endif()

    file(READ "${source}" text)
    string(FIND "${text}" ")tesmirfbs\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${schema}: text clashes with the embedding delimiter")
    endif()
    set(rcClass "${base}Rc")
    file(CONFIGURE OUTPUT "${outDir}/${base}Rc.h" @ONLY CONTENT
"#pragma once
// Generated from ${resourcePath}.
namespace ${nsCpp} {
struct ${rcClass} {
    ${rcClass}() = delete;
    static const char* data();
    static const char* path();
};
}
")
    file(CONFIGURE OUTPUT "${outDir}/${base}Rc.cpp" @ONLY CONTENT
"#include \"${nsDir}/${base}Rc.h\"
namespace ${nsCpp} {
const char* ${rcClass}::data() { return R\"tesmirfbs(@text@)tesmirfbs\"; }
const char* ${rcClass}::path() { return \"${resourcePath}\"; }
}
")
    target_sources(${target} PRIVATE "${outDir}/${base}Rc.cpp")
    list(APPEND outputs "${outDir}/${base}_generated.h")
    list(APPEND outDirs "${outDir}")
  endforeach()

  list(LENGTH staged count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET staged ${i} fbs)
    list(GET outputs ${i} header)
    list(GET outDirs ${i} outDir)
    add_custom_command(
      OUTPUT "${header}"
      COMMAND ${CMAKE_COMMAND} "-DFLATC=${FLATC_EXECUTABLE}"
        "-DARGS=${flags};-I;${TESMIR_GENERATED_DIR};-o;${outDir};${fbs}" -P "${TESMIR_RUN_FLATC}"
      DEPENDS "${fbs}" ${staged} ${FLATC_EXECUTABLE} "${TESMIR_RUN_FLATC}"
      COMMENT "flatc ${fbs}"
      VERBATIM)
  endforeach()
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} SYSTEM PUBLIC "${TESMIR_GENERATED_DIR}")
  target_link_libraries(${target} PUBLIC flatbuffers::flatbuffers)
endfunction()
