# The warnings every target of ours compiles with; QB_WERROR (on in CI only,
# so that a newer compiler on a user's machine does not break the build)
# makes them errors.
set(QB_WARNING_FLAGS -Wall -Wextra)
if(QB_WERROR)
  list(APPEND QB_WARNING_FLAGS -Werror)
  # GCC 12 at -O2 reports copies inside std::string (libstdc++'s
  # char_traits) as out of bounds when it inlines some concatenations
  # (edb_writer.cpp): a fault of the compiler's analysis, not of the code.
  # They stay warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND QB_WARNING_FLAGS -Wno-error=array-bounds -Wno-error=stringop-overflow)
  endif()
endif()

# Test code is compiled for debugging (after the build type's level): it is
# most of what the compiler has to optimise in a build, and what it tests,
# the libraries, keeps the build type's optimisation. -Og keeps GCC's
# warnings that come from its optimiser's analysis (a variable that may be
# used uninitialised); the instrumented build (clang, whose warnings do not
# depend on the level) takes -O0, half the compile of -Og there, and its
# sanitizers then see the test code as written.
set(QB_TEST_OPTIMIZATION -Og CACHE STRING "The optimisation flag of test code (after the build type's)")
set(QB_TEST_FLAGS ${QB_WARNING_FLAGS} ${QB_TEST_OPTIMIZATION})

# The libraries of windows: they reuse the precompiled headers that hold
# QtWidgets; the others see only the model set.
set(QB_WIDGET_LIBRARIES editor barcode_ui newlabel app installer platform_ui)

# The test folders of the libraries that must not link QtWidgets: their
# programs make a QGuiApplication and use the test headers without widgets
# (cmake/QuilbarTests.cmake), so that a widget reaching their link shows.
set(QB_WINDOWLESS_TEST_FOLDERS barcode text document file data render support)

# The includes of src/ are checked at every build, before any library
# compiles (scripts/check-includes.sh): a library that includes one above
# its own, or a library without windows that includes a widget header,
# fails the build.
add_custom_target(qb_include_check
  COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-includes.sh" "${PROJECT_SOURCE_DIR}/src"
  VERBATIM)

# qb_library(<folder> [DEPS <targets...>])
#   One static library per folder of src/, named qb_<folder>, built from every
#   .cpp file of that folder (subfolders included).
#   Subfolders named in EXCLUDE are left to targets of their own.
function(qb_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  if(NOT sources)
    return()  # a folder joins the build when it has code
  endif()
  # Folder libraries that do not exist yet are left out of the link.
  set(deps "")
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep} OR NOT dep MATCHES "^qb_")
      list(APPEND deps ${dep})
    endif()
  endforeach()
  set(target qb_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${target} PRIVATE ${QB_WARNING_FLAGS})
  target_link_libraries(${target} PUBLIC ${deps})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  add_dependencies(${target} qb_include_check)
  if(folder IN_LIST QB_WIDGET_LIBRARIES)
    qb_use_precompiled_headers(${target} widgets)
  else()
    qb_model_compile_settings(${target})
    qb_use_precompiled_headers(${target} model)
  endif()
endfunction()

# qb_program_module(<name> SOURCES <files...> LIBS <targets...>)
#   The module quilbar-<name>.so beside the programs in bin/: the calls into
#   libraries that only some work needs, loaded by the program the first time
#   that work is asked for (src/platform/program_modules.h). A module links
#   only outside libraries, never a folder library of ours: it would hold a
#   second copy of that library's state. Every program that may load one
#   depends on qb_program_modules.
add_custom_target(qb_program_modules)
function(qb_program_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(target qb_module_${name})
  add_library(${target} MODULE ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${target} PRIVATE ${QB_WARNING_FLAGS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  # Every symbol of the module resolved when it is built: a module that
  # missed one would fail only when it is first loaded. Not under the
  # sanitizers, whose runtime the program that loads the module holds.
  if(NOT QB_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME "quilbar-${name}"
                        LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
  add_dependencies(qb_program_modules ${target})
  set_property(GLOBAL APPEND PROPERTY QB_PROGRAM_MODULE_TARGETS ${target})
endfunction()
