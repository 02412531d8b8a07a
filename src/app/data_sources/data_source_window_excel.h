#pragma once
// 数据源窗口_Excel 文件(*.xls;*.xlsx): one sheet of a workbook: the file-source window
// of its kind (file_source_window.h), the kind's profile in
// file_source_profiles.cpp.

#include "app/data_sources/file_source_window.h"
