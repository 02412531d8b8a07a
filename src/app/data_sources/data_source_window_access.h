#pragma once
// 数据源窗口_Access 数据库(*.mdb;*.accdb): one table of an Access database: the file-source window
// of its kind (file_source_window.h), the kind's profile in
// file_source_profiles.cpp.

#include "app/data_sources/file_source_window.h"
