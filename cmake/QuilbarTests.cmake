# How tests are built and registered with ctest.
#
# A folder of tests/ says qb_test_folder(<folder> ...) once. A new test is a
# new file tests/<folder>/<subject>_test.cpp and nothing more: it becomes the
# ctest test <folder>_<subject> at the next build. A file that needs more
# names its target in one line of the folder's CMakeLists.txt, e.g.
#   target_compile_definitions(data_hostile_sources PRIVATE NAME="value")
#   target_link_libraries(app_print_mode PRIVATE Qt6::Test)
#   add_dependencies(app_print_command_line quilbar)
#
# The files of a folder are linked into one program, qb_<folder>_tests, so
# that a folder links once however many test files it has (each link pulled
# in most of the designer). Every file is still a ctest test of its own: it
# runs the folder's program with --qb_test_file=<subject>_test.cpp, which
# runs only the cases that file defines (tests/support/main/test_main.cpp),
# in a process and a program folder of its own. Each file is the object
# library <folder>_<subject>, the target the lines above name; its source is
# compiled in a batch with others of the folder that ask for the same
# (qb_batch_test_files below).
#
# Test files of one folder share a program: a helper that two of them define
# outside an anonymous namespace under the same name is one function to the
# linker (keep file-local helpers in an anonymous namespace), and a global
# set-up is registered with qb::test::addFileEnvironment
# (tests/support/file_environment.h), so that it runs only for its file.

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

# qb_test_folder(<folder> [LIBS <targets...>] [COMMA_LOCALE <subjects...>])
#   Every tests/<folder>/<subject>_test.cpp becomes the test <folder>_<subject>,
#   linked with qb_<folder> (when it exists), LIBS and the shared test support.
#   Extra .cpp files in tests/<folder>/support/ make the library
#   qb_<folder>_test_support, linked into the folder's program.
#   The subjects named in COMMA_LOCALE also run under a decimal-comma locale.
#   A folder of QB_WINDOWLESS_TEST_FOLDERS (cmake/QuilbarTargets.cmake) gets
#   a QGuiApplication and no QtWidgets; the others a QApplication and the
#   window helpers.
function(qb_test_folder folder)
  cmake_parse_arguments(ARG "" "" "LIBS;COMMA_LOCALE" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  file(GLOB_RECURSE support CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp")
  set(libs ${ARG_LIBS} qb_test_support)
  set(application qb_test_widget_support)
  set(headers tests)
  if(folder IN_LIST QB_WINDOWLESS_TEST_FOLDERS)
    set(application qb_test_windowless_application)
    set(headers model_tests)
  endif()
  list(APPEND libs ${application})
  if(TARGET qb_${folder})
    list(PREPEND libs qb_${folder})
  endif()
  if(support)
    add_library(qb_${folder}_test_support STATIC ${support})
    target_include_directories(qb_${folder}_test_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_compile_options(qb_${folder}_test_support PRIVATE ${QB_TEST_FLAGS})
    target_link_libraries(qb_${folder}_test_support PUBLIC ${libs} GTest::gtest)
    qb_use_precompiled_headers(qb_${folder}_test_support ${headers})
    list(APPEND libs qb_${folder}_test_support)
  endif()
  if(NOT tests)
    return()
  endif()
  set(program qb_${folder}_tests)
  add_executable(${program} $<TARGET_OBJECTS:qb_test_process_locale>)
  add_dependencies(${program} qb_program_modules)
  target_link_libraries(${program} PRIVATE qb_test_main ${application})
  foreach(file IN LISTS tests)
    get_filename_component(stem "${file}" NAME_WE)
    string(REGEX REPLACE "_test$" "" subject "${stem}")
    set(comma "")
    if(subject IN_LIST ARG_COMMA_LOCALE)
      set(comma COMMA_LOCALE)
      list(REMOVE_ITEM ARG_COMMA_LOCALE ${subject})
    endif()
    qb_test_file(${folder}_${subject} "${file}" ${program} LIBS ${libs} HEADERS ${headers} LABELS ${folder} ${comma})
  endforeach()
  if(ARG_COMMA_LOCALE)
    message(FATAL_ERROR "tests/${folder}: no test for the comma-locale subjects ${ARG_COMMA_LOCALE}")
  endif()
  qb_batch_test_files(${folder} ${program} ${headers})
endfunction()

# qb_test_file(<name> <file> <program> LIBS <targets...> HEADERS <set> [LABELS <labels...>] [COMMA_LOCALE])
#   The test file <file> as the object library <name>, linked into <program>,
#   and the ctest test <name> that runs its cases; it reuses the precompiled
#   headers <set> (tests or model_tests).
function(qb_test_file name file program)
  cmake_parse_arguments(ARG "COMMA_LOCALE" "HEADERS" "LIBS;LABELS" ${ARGN})
  add_library(${name} OBJECT "${file}")
  target_compile_options(${name} PRIVATE ${QB_TEST_FLAGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  qb_use_precompiled_headers(${name} ${ARG_HEADERS})
  target_link_libraries(${program} PRIVATE ${name})
  set_property(DIRECTORY APPEND PROPERTY QB_TEST_FILES_OF_${program} "${name}|${file}")
  qb_forward_dependencies(${name} ${program})
  get_filename_component(file_name "${file}" NAME)
  # gtest would set a global environment up in every test of the program.
  file(STRINGS "${file}" global_environments REGEX "AddGlobalTestEnvironment")
  if(global_environments)
    message(FATAL_ERROR "${file}: a test file registers its global set-up with "
      "qb::test::addFileEnvironment (support/file_environment.h), which sets it up only when "
      "the file's cases run; ::testing::AddGlobalTestEnvironment would set it up for every "
      "file of the folder")
  endif()
  set(comma "")
  if(ARG_COMMA_LOCALE)
    set(comma COMMA_LOCALE)
  endif()
  qb_add_test(${name} COMMAND ${program} "--qb_test_file=${file_name}" LABELS ${ARG_LABELS} ${comma})
endfunction()

# Test files compiled in batches. Most of a test file's compile time went
# into the GoogleTest and Qt templates and headers its neighbours instantiate
# and parse as well; several files of a folder compiled as one translation
# unit do that once (eight files of tests/app took a third of the CPU time
# of their compiles one by one). cmake/test_batches.py chooses the batches
# so that no name of one file reaches a line of another, and writes their
# sources; it says how. A batch holds files that ask for the same things
# (definitions, libraries, dependencies). Each file stays the ctest test of
# its own cases. A change to a test file or a header it reads plans the
# batches anew at the next build. QB_TEST_BATCH_SIZE=1 compiles every file
# alone, as does a machine without universal-ctags or Python.
set(QB_TEST_BATCH_SIZE 8 CACHE STRING "Test files compiled as one translation unit (1: each file alone)")
find_package(Python3 COMPONENTS Interpreter QUIET)
find_program(QB_CTAGS NAMES ctags-universal universal-ctags ctags)
set(QB_TEST_BATCHES OFF)
if(QB_TEST_BATCH_SIZE GREATER 1 AND Python3_Interpreter_FOUND AND QB_CTAGS)
  execute_process(COMMAND "${QB_CTAGS}" --version OUTPUT_VARIABLE ctags_version ERROR_QUIET)
  if(ctags_version MATCHES "Universal Ctags" AND ctags_version MATCHES "\\+json")
    set(QB_TEST_BATCHES ON)
  endif()
endif()
if(NOT QB_TEST_BATCHES AND QB_TEST_BATCH_SIZE GREATER 1)
  message(STATUS "Test files are compiled one by one: batches need Python 3 and universal-ctags with JSON")
endif()

# qb_batch_test_files(<folder> <program> <headers>)
#   Once every folder's CMakeLists.txt has been read (its lines may still
#   give a file's target a definition or a library), the files of each
#   program that ask for the same things are compiled in batches, planned
#   by one run of cmake/test_batches.py.
function(qb_batch_test_files folder program headers)
  if(NOT QB_TEST_BATCHES)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY QB_TEST_BATCH_PROGRAMS "${folder}|${program}|${headers}|${CMAKE_CURRENT_SOURCE_DIR}")
  get_property(armed GLOBAL PROPERTY QB_TEST_BATCHES_ARMED)
  if(NOT armed)
    set_property(GLOBAL PROPERTY QB_TEST_BATCHES_ARMED TRUE)
    cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL qb_batch_test_files_now)
  endif()
endfunction()

# What a file's target asks for beyond its source: files that ask for the
# same can share a batch.
function(qb_test_file_settings target out)
  set(settings "")
  foreach(property IN ITEMS COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES INCLUDE_DIRECTORIES
                            LINK_LIBRARIES MANUALLY_ADDED_DEPENDENCIES)
    get_target_property(value ${target} ${property})
    if(NOT value)
      set(value "")
    endif()
    string(APPEND settings "${property}=${value}\n")
  endforeach()
  set(${out} "${settings}" PARENT_SCOPE)
endfunction()

function(qb_batch_test_files_now)
  get_property(programs GLOBAL PROPERTY QB_TEST_BATCH_PROGRAMS)
  set(arguments "")
  foreach(program_entry IN LISTS programs)
    string(REPLACE "|" ";" program_entry "${program_entry}")
    qb_group_test_files(${program_entry})
  endforeach()
  execute_process(
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/cmake/test_batches.py" --ctags "${QB_CTAGS}"
            --size ${QB_TEST_BATCH_SIZE} --top "${PROJECT_SOURCE_DIR}" --out "${PROJECT_BINARY_DIR}/test_batches"
            ${arguments}
    OUTPUT_VARIABLE plan RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake/test_batches.py failed (exit ${result})")
  endif()
  string(STRIP "${plan}" plan)
  string(REPLACE "\n" ";" lines "${plan}")
  foreach(line IN LISTS lines)
    string(REPLACE "|" ";" line "${line}")
    list(POP_FRONT line kind group)
    if(kind STREQUAL "read")
      # What the plan was made from: a change to any of them plans anew.
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${line})
      continue()
    endif()
    list(POP_FRONT line source)
    list(GET line 0 first)
    string(MD5 file_key "${first}")
    qb_test_batch(${program_of_${group}} "${source}" ${target_of_${file_key}} ${headers_of_${group}}
                  "${directory_of_${group}}" ${line})
  endforeach()
endfunction()

# qb_group_test_files(<folder> <program> <headers> <directory>)
#   Parts the files of <program> (in the test folder <directory>) into groups
#   that ask for the same, each named <folder>_batch_<n>: it appends them to
#   `arguments` as the planner's --group, and sets what each group's batches
#   are built with (program_of_, headers_of_, directory_of_<group>) and each
#   file's target (target_of_<MD5 of the file>) in the caller's scope.
macro(qb_group_test_files folder program headers directory)
  get_property(entries DIRECTORY "${directory}" PROPERTY QB_TEST_FILES_OF_${program})
  set(keys "")
  set(groups 0)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 target)
    list(GET entry 1 file)
    qb_test_file_settings(${target} settings)
    string(MD5 key "${program}${settings}")
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
      math(EXPR groups "${groups} + 1")
      set(group_of_${key} ${folder}_batch_${groups})
      set(program_of_${folder}_batch_${groups} ${program})
      set(headers_of_${folder}_batch_${groups} ${headers})
      set(directory_of_${folder}_batch_${groups} "${directory}")
    endif()
    list(APPEND files_of_${group_of_${key}} "${file}")
    string(MD5 file_key "${file}")
    set(target_of_${file_key} ${target})
  endforeach()
  foreach(key IN LISTS keys)
    list(APPEND arguments --group ${group_of_${key}} ${files_of_${group_of_${key}}})
  endforeach()
endmacro()

# qb_test_batch(<program> <source> <model target> <headers> <directory> <files...>)
#   The batch <source> as an object library of <program>, compiled as the
#   file target <model target> is; its files (of the test folder
#   <directory>) are no longer compiled alone. Their own targets stay,
#   linked into the program, for what they link.
function(qb_test_batch program source model headers directory)
  get_filename_component(batch "${source}" NAME_WE)
  add_library(${batch} OBJECT "${source}")
  foreach(property IN ITEMS COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES INCLUDE_DIRECTORIES
                            LINK_LIBRARIES)
    get_target_property(value ${model} ${property})
    if(value)
      set_property(TARGET ${batch} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  get_target_property(waits ${model} MANUALLY_ADDED_DEPENDENCIES)
  if(waits)
    add_dependencies(${batch} ${waits})
  endif()
  qb_use_precompiled_headers(${batch} ${headers})
  set_source_files_properties(${ARGN} DIRECTORY "${directory}" PROPERTIES HEADER_FILE_ONLY ON)
  target_link_libraries(${program} PRIVATE ${batch})
endfunction()

# qb_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [COMMA_LOCALE])
#   A GoogleTest program of its own, registered as the ctest test <name>, for
#   a test that cannot share its folder's program.
function(qb_test name)
  cmake_parse_arguments(ARG "COMMA_LOCALE" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} $<TARGET_OBJECTS:qb_test_process_locale>)
  add_dependencies(${name} qb_program_modules)
  target_compile_options(${name} PRIVATE ${QB_TEST_FLAGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest qb_test_main qb_test_widget_support)
  set(comma "")
  if(ARG_COMMA_LOCALE)
    set(comma COMMA_LOCALE)
  endif()
  qb_add_test(${name} COMMAND ${name} LABELS ${ARG_LABELS} ${comma})
endfunction()

# qb_add_test(<name> COMMAND <command...> [LABELS <labels...>] [COMMA_LOCALE])
#   The ctest test <name>. Every test starts in the locale of its environment,
#   as the designer does, with widgets offscreen and a program folder of its
#   own that exists, so that it can write a settings file there without
#   touching another test's. COMMA_LOCALE registers it a second time, as
#   <name>_comma_locale, under the decimal-comma locale de_DE.UTF-8 (skipped
#   when it is missing).
function(qb_add_test name)
  cmake_parse_arguments(ARG "COMMA_LOCALE" "" "COMMAND;LABELS" ${ARGN})
  add_test(NAME ${name} COMMAND ${ARG_COMMAND})
  qb_mark_skips()
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/${name}_home")
  # The test programs do not run from the program's folder: they load the
  # program's modules (src/platform/program_modules.h) from bin/.
  # The desktop's data (its list of recent files among them) goes to the
  # test's own folder, never the user's.
  set(environment "QT_QPA_PLATFORM=offscreen;QUILBAR_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}_home"
      "QUILBAR_MODULE_FOLDER=${PROJECT_BINARY_DIR}/bin" "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}_home/data")
  list(APPEND environment ${QB_SANITIZER_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if(ARG_COMMA_LOCALE)
    qb_comma_locale_copy(${name} "${environment}" ${ARG_COMMAND})
  endif()
endfunction()

# qb_comma_locale_copy(<name> <environment> <command...>)
#   The test <name> (which runs <command>) once more as <name>_comma_locale,
#   with a program folder of its own and LC_ALL and LANG set to de_DE.UTF-8;
#   its other properties are those of <name>.
function(qb_comma_locale_copy name environment)
  set(copy ${name}_comma_locale)
  add_test(NAME ${copy} COMMAND ${ARGN})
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

# qb_forward_dependencies(<file target> <program>)
#   What the file's target is made to wait for (add_dependencies on it in the
#   folder's CMakeLists.txt: a library its cases load, a program they start)
#   is built before the program: an object library has no link step that
#   would wait for it. Forwarded once the folder's CMakeLists.txt is read.
function(qb_forward_dependencies target program)
  set_property(DIRECTORY APPEND PROPERTY QB_TEST_FILE_TARGETS "${target}:${program}")
  get_property(armed DIRECTORY PROPERTY QB_DEPENDENCIES_FORWARDED)
  if(NOT armed)
    set_property(DIRECTORY PROPERTY QB_DEPENDENCIES_FORWARDED TRUE)
    cmake_language(DEFER CALL qb_forward_dependencies_now)
  endif()
endfunction()

function(qb_forward_dependencies_now)
  get_property(pairs DIRECTORY PROPERTY QB_TEST_FILE_TARGETS)
  foreach(pair IN LISTS pairs)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 target)
    list(GET pair 1 program)
    get_target_property(waits ${target} MANUALLY_ADDED_DEPENDENCIES)
    if(waits)
      add_dependencies(${program} ${waits})
    endif()
  endforeach()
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

# qb_windowless_links_test()
#   The test support_windowless_links: the test programs of the libraries
#   without windows (QB_WINDOWLESS_TEST_FOLDERS) load no widgets, so that a
#   widget that reaches one of their links fails it. Called once every test
#   folder is defined.
function(qb_windowless_links_test)
  set(programs "")
  foreach(folder IN LISTS QB_WINDOWLESS_TEST_FOLDERS)
    if(TARGET qb_${folder}_tests)
      list(APPEND programs "$<TARGET_FILE:qb_${folder}_tests>")
    endif()
  endforeach()
  add_test(NAME support_windowless_links
    COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-windowless-links.sh" ${programs})
  set_tests_properties(support_windowless_links PROPERTIES LABELS support)
endfunction()
