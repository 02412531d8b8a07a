#pragma once
// 数据源窗口_EDB数据库(*.edb): one of the program's own database files: the file-source window
// of its kind (file_source_window.h), the kind's profile in
// file_source_profiles.cpp.

#include "app/data_sources/file_source_window.h"
