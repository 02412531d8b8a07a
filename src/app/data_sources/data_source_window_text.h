#pragma once
// 数据源窗口_文本文件(*.txt;*.csv): text files, each line a record: the file-source window
// of its kind (file_source_window.h), the kind's profile in
// file_source_profiles.cpp.

#include "app/data_sources/file_source_window.h"
