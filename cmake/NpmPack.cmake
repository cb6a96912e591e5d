# tesmir_npm_pack(<out var> PACKAGE <name> VERSION <version> SHA256 <hash>)
# The build packs a pinned npm package into <build>/npm/ (data such as drawings and fonts, never
# code that runs) and sets <out var> to the tarball's path. Without a registry it uses the copy an
# earlier build kept in TESMIR_NPM_CACHE, and fails with a clear message when there is none.
# One folder packs a given package; the targets of that folder use it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

if(DEFINED ENV{TESMIR_NPM_CACHE})
  set(npm_cache_default "$ENV{TESMIR_NPM_CACHE}")
else()
  set(npm_cache_default "$ENV{HOME}/.cache/tesmir/npm")
endif()
set(TESMIR_NPM_CACHE "${npm_cache_default}" CACHE PATH "Where packed npm tarballs are kept for builds without network")

function(tesmir_npm_pack out)
  cmake_parse_arguments(ARG "" "PACKAGE;VERSION;SHA256" "" ${ARGN})
  string(REGEX REPLACE "^@" "" name "${ARG_PACKAGE}")
  string(REPLACE "/" "-" name "${name}")
  set(tarball "${CMAKE_BINARY_DIR}/npm/${name}-${ARG_VERSION}.tgz")
  add_custom_command(OUTPUT "${tarball}"
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/cmake/npm_pack.py"
      "${ARG_PACKAGE}" "${ARG_VERSION}" "${ARG_SHA256}" "${CMAKE_BINARY_DIR}/npm" "${TESMIR_NPM_CACHE}"
    DEPENDS "${PROJECT_SOURCE_DIR}/cmake/npm_pack.py"
    COMMENT "Packing ${ARG_PACKAGE}@${ARG_VERSION} from npm"
    VERBATIM)
  set(${out} "${tarball}" PARENT_SCOPE)
endfunction()
