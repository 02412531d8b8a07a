#include "app/batch/batch_grid_model.h"

#include "platform/text.h"

namespace qb::app {

namespace {

int gridRow(const QModelIndex& index) { return index.row() + 1; }

}  // namespace

void BatchGridModel::change(const std::function<void(data::BatchGrid&)>& edit) {
  beginResetModel();
  edit(grid_);
  endResetModel();
}

void BatchGridModel::replace(data::BatchGrid grid) {
  beginResetModel();
  grid_ = std::move(grid);
  endResetModel();
}

int BatchGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.recordCount();
}

int BatchGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.columnCount();
}

QVariant BatchGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (index.column() == data::kBatchEnabledColumn) {
    if (role == Qt::CheckStateRole) return grid_.enabled(gridRow(index)) ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return platform::toQString(grid_.text(gridRow(index), index.column()));
  return {};
}

bool BatchGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid()) return false;
  if (index.column() == data::kBatchEnabledColumn) {
    if (role != Qt::CheckStateRole) return false;
    grid_.setEnabled(gridRow(index), value.toInt() == Qt::Checked);
  } else {
    if (role != Qt::EditRole) return false;
    grid_.setText(gridRow(index), index.column(), platform::fromQString(value.toString()));
  }
  emit dataChanged(index, index, {role});
  return true;
}

QVariant BatchGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= grid_.columnCount()) return {};
  return platform::toQString(grid_.header(section));
}

Qt::ItemFlags BatchGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (index.column() == data::kBatchEnabledColumn)
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

}  // namespace qb::app
