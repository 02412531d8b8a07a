#pragma once
// The batch grid shown in a Qt table view: the grid's row 0 is the view's
// horizontal header, every record one row of the view (view row r is grid
// row r + 1); column 0 shows each record's check box, the other columns
// their texts, all centred. Texts are edited in place.

#include <QAbstractTableModel>
#include <functional>

#include "data/batch/batch_grid.h"

namespace qb::app {

class BatchGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit BatchGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  const data::BatchGrid& grid() const { return grid_; }
  // Changes the grid in one step; the view is told afterwards.
  void change(const std::function<void(data::BatchGrid&)>& edit);
  // Takes another grid whole (a file read, an import).
  void replace(data::BatchGrid grid);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  data::BatchGrid grid_;
};

}  // namespace qb::app
