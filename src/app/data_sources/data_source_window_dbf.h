#pragma once
// 数据源窗口_DBF数据库(*.dbf): one dBASE or FoxPro table file: the file-source window
// of its kind (file_source_window.h), the kind's profile in
// file_source_profiles.cpp.

#include "app/data_sources/file_source_window.h"
