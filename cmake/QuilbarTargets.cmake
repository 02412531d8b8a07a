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
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_link_libraries(${target} PUBLIC ${deps})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# The exit code of a test program all of whose cases passed or skipped, with
# at least one skipped (tests/support/main/test_main.cpp): ctest reports it
# as a skip, and scripts/check-skips.sh finds it.
set(QB_TEST_SKIPPED_EXIT_CODE 77)

# What the sanitizers of a QB_SANITIZE build are told when a test runs: stop
# at the first fault of any kind; leaks inside system libraries
# (fontconfig's caches) are not ours.
set(QB_SANITIZER_ENVIRONMENT "")
if(QB_SANITIZE)
  set(QB_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
endif()

# qb_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [COMMA_LOCALE])
#   One GoogleTest program registered as one ctest test of the same name.
#   Every program starts in the locale of its environment, as the designer does.
#   COMMA_LOCALE registers the program a second time, as <name>_comma_locale,
#   under the decimal-comma locale de_DE.UTF-8 (skipped when it is missing).
function(qb_test name)
  cmake_parse_arguments(ARG "COMMA_LOCALE" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} $<TARGET_OBJECTS:qb_test_process_locale>)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest qb_test_main)
  target_compile_definitions(${name} PRIVATE
    QB_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    QB_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  qb_mark_skips()
  # Each test program has a program folder of its own that exists, so that it
  # can write a settings file there without touching another test's.
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/${name}_home")
  set(environment "QT_QPA_PLATFORM=offscreen;QUILBAR_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}_home")
  list(APPEND environment ${QB_SANITIZER_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if(ARG_COMMA_LOCALE)
    qb_comma_locale_copy(${name} "${environment}")
  endif()
endfunction()

# qb_comma_locale_copy(<name> <environment>)
#   The test <name> once more as <name>_comma_locale, with a program folder of
#   its own and LC_ALL and LANG set to de_DE.UTF-8; its other properties are
#   those of <name>.
function(qb_comma_locale_copy name environment)
  set(copy ${name}_comma_locale)
  add_test(NAME ${copy} COMMAND ${name})
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/${copy}_home")
  list(FILTER environment EXCLUDE REGEX "^QUILBAR_HOME=")
  list(APPEND environment "QUILBAR_HOME=${CMAKE_CURRENT_BINARY_DIR}/${copy}_home"
       "LC_ALL=de_DE.UTF-8" "LANG=de_DE.UTF-8" "QB_TEST_DECIMAL_COMMA=1")
  set_tests_properties(${copy} PROPERTIES ENVIRONMENT "${environment}")
  foreach(property IN ITEMS TIMEOUT LABELS SKIP_RETURN_CODE SKIP_REGULAR_EXPRESSION RESOURCE_LOCK)
    get_test_property(${name} ${property} value)
    if(value)
      set_tests_properties(${copy} PROPERTIES ${property} "${value}")
    endif()
  endforeach()
endfunction()

# qb_test_folder(<folder> [LIBS <targets...>] [COMMA_LOCALE <subjects...>])
#   Every tests/<folder>/<subject>_test.cpp becomes the test <folder>_<subject>,
#   linked with qb_<folder> (when it exists), LIBS and the shared test support.
#   Extra .cpp files in tests/<folder>/support/ are linked into every one of them.
#   The subjects named in COMMA_LOCALE also run under a decimal-comma locale.
function(qb_test_folder folder)
  cmake_parse_arguments(ARG "" "" "LIBS;COMMA_LOCALE" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  file(GLOB_RECURSE support CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp")
  set(libs ${ARG_LIBS} qb_test_support)
  if(TARGET qb_${folder})
    list(PREPEND libs qb_${folder})
  endif()
  if(support)
    add_library(qb_${folder}_test_support STATIC ${support})
    target_include_directories(qb_${folder}_test_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(qb_${folder}_test_support PUBLIC ${libs} GTest::gtest)
    list(APPEND libs qb_${folder}_test_support)
  endif()
  foreach(file IN LISTS tests)
    get_filename_component(stem "${file}" NAME_WE)
    string(REGEX REPLACE "_test$" "" subject "${stem}")
    set(comma "")
    if(subject IN_LIST ARG_COMMA_LOCALE)
      set(comma COMMA_LOCALE)
      list(REMOVE_ITEM ARG_COMMA_LOCALE ${subject})
    endif()
    qb_test(${folder}_${subject} SOURCES "${file}" LIBS ${libs} LABELS ${folder} ${comma})
  endforeach()
  if(ARG_COMMA_LOCALE)
    message(FATAL_ERROR "tests/${folder}: no test for the comma-locale subjects ${ARG_COMMA_LOCALE}")
  endif()
endfunction()

# qb_mark_skips()
#   Every ctest test of the current folder, however it was added, reports the
#   skip exit code as skipped: the marking runs once the folder's
#   CMakeLists.txt has been read whole.
function(qb_mark_skips)
  get_property(armed DIRECTORY PROPERTY QB_SKIPS_MARKED)
  if(NOT armed)
    set_property(DIRECTORY PROPERTY QB_SKIPS_MARKED TRUE)
    cmake_language(DEFER CALL qb_mark_skips_now)
  endif()
endfunction()

function(qb_mark_skips_now)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_tests_properties(${tests} PROPERTIES SKIP_RETURN_CODE ${QB_TEST_SKIPPED_EXIT_CODE})
  endif()
endfunction()
