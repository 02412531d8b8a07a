# Precompiled headers. Most of a translation unit's compile time went into
# parsing the same standard, Qt and GoogleTest headers again; each set
# below is compiled once, by a small target of its own, and every library or
# test of its kind reuses it (REUSE_FROM). Four sets, so that the model
# libraries and their tests still see no QtWidgets declaration they did not
# include:
#   model        the folder libraries below the windows (platform … export)
#   widgets      the libraries of windows (editor, barcode_ui, newlabel, app, …)
#   tests        the test programs of windows and their support libraries
#   model_tests  the test programs of the model libraries (no QtWidgets)
# A header belongs in a set when many files of that kind include it and it
# does not change with our code; our own headers never do (a change to one
# would rebuild everything).
#
# A user may turn them off with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON. With
# gcc a set that does not fit a target's flags is not used and gcc says so
# (-Winvalid-pch): a warning in a user's build, an error under QB_WERROR.

set(QB_PCH_MODEL_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <filesystem> <fstream>
  <functional> <map> <memory> <optional> <set> <span> <string> <string_view>
  <utility> <vector>
  <QByteArray> <QImage> <QString>)

set(QB_PCH_WIDGET_HEADERS ${QB_PCH_MODEL_HEADERS}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout>
  <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QPainter>
  <QPushButton> <QRadioButton> <QTabWidget> <QTextEdit> <QToolBar> <QVBoxLayout>
  <QWidget>)

# QtTest is left out: its headers change with the Qt modules a target links.
set(QB_PCH_MODEL_TEST_HEADERS ${QB_PCH_MODEL_HEADERS}
  <QTemporaryDir> <gtest/gtest.h>)
set(QB_PCH_TEST_HEADERS ${QB_PCH_WIDGET_HEADERS}
  <QTemporaryDir> <gtest/gtest.h>)

# qb_pch_owner(<kind> <headers variable> <libraries...>)
#   The target qb_pch_<kind> that compiles the set (from an empty source).
#   It links what its headers need, so that its flags are those of the
#   targets that reuse it.
function(qb_pch_owner kind headers)
  set(owner qb_pch_${kind})
  add_library(${owner} OBJECT "${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.cpp")
  target_link_libraries(${owner} PRIVATE ${ARGN})
  if(kind STREQUAL "model")
    qb_model_compile_settings(${owner})
  endif()
  if(kind MATCHES "tests$")
    target_compile_options(${owner} PRIVATE ${QB_TEST_FLAGS})
  else()
    target_compile_options(${owner} PRIVATE ${QB_WARNING_FLAGS})
  endif()
  target_precompile_headers(${owner} PRIVATE ${${headers}})
  qb_pch_cache_flags(${owner})
endfunction()

# qb_use_precompiled_headers(<target> <kind>)
#   <target> reuses the set <kind> (model, widgets, tests or model_tests).
function(qb_use_precompiled_headers target kind)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM qb_pch_${kind})
  qb_pch_cache_flags(${target})
endfunction()

# The model libraries have no signals or slots: without Qt's keywords
# ("emit", "signals", "slots" as macros) the Qt headers of their set cannot
# take names of their code (an encoder's emit()).
function(qb_model_compile_settings target)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# What the compiler cache needs to share objects built with a precompiled
# header (ccache(1), "Precompiled headers"): with gcc the header's use shows
# in the preprocessed text; clang leaves the build time out of the header.
function(qb_pch_cache_flags target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
endfunction()

# A set is used only where the macros its headers look at are defined as
# they were when it was compiled. Boost's targets define BOOST_ALL_NO_LIB
# (auto-linking, a Windows compiler's feature) for the libraries that link
# Boost.Regex and not for those below them: defined everywhere, one model set
# serves both.
add_compile_definitions(BOOST_ALL_NO_LIB)

if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  qb_pch_owner(model QB_PCH_MODEL_HEADERS Qt6::Core Qt6::Gui)
  qb_pch_owner(widgets QB_PCH_WIDGET_HEADERS Qt6::Widgets)
  qb_pch_owner(tests QB_PCH_TEST_HEADERS Qt6::Widgets GTest::gtest)
  qb_pch_owner(model_tests QB_PCH_MODEL_TEST_HEADERS Qt6::Core Qt6::Gui GTest::gtest)
endif()
