#include "barcode_ui/windows/gs1_row_controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>

#include "barcode_ui/windows/dialog_parts.h"
#include "barcode_ui/windows/gs1_row_names.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/panel_text.h"

namespace qb::barcode_ui {

platform::ControlName gs1AiListName(int row) { return gs1_rows::kAiLists.at(size_t(row - 1)); }
platform::ControlName gs1DataBoxName(int row) { return gs1_rows::kDataBoxes.at(size_t(row - 1)); }
platform::ControlName gs1CheckDigitName(int row) { return gs1_rows::kCheckDigits.at(size_t(row - 1)); }

namespace {

constexpr int kCheckDigitWidth = 22;
// QLineEdit's own "no limit".
constexpr int kNoLimit = 32767;

QRect textRoom(const QComboBox& list) {
  QStyleOptionComboBox option;
  option.initFrom(&list);
  option.editable = list.isEditable();
  return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
}

// A combo whose closed face keeps an item's identifier and length readable.
class Gs1AiList : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = gs1AiListShownText(*this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  }
};

}  // namespace

QString gs1AiListShownText(const QComboBox& list) {
  const QString item = list.currentText();
  const QStringList words = item.split(u' ', Qt::SkipEmptyParts);
  if (words.size() < 3) return item;
  const QString ai = words.first(), length = words.last();
  const QString description = QStringList(words.mid(1, words.size() - 2)).join(u' ');
  const QString gap = QStringLiteral("  ");
  const QFontMetrics metrics = list.fontMetrics();
  const int room = textRoom(list).width() - metrics.horizontalAdvance(ai + gap + gap + length);
  return ai + gap + metrics.elidedText(description, Qt::ElideRight, std::max(room, 0)) + gap + length;
}

Gs1RowControls::Gs1RowControls(QWidget* frame, int count, QRect firstList, QRect firstBox, int pitch)
    : QObject(frame) {
  // The identifier, description and length of an item stand in columns.
  const QFont columns = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int i = 0; i < count; ++i) {
    QComboBox* list = placed(new Gs1AiList(frame), gs1AiListName(i + 1), firstList.translated(0, i * pitch));
    list->view()->setFont(columns);
    list->view()->setMinimumWidth(460);
    lists_.push_back(list);
    // Each row's pair read with its number: no label stands beside them.
    const QString row = QString::number(i + 1);
    list->setAccessibleName(utf8("应用标识符") + row);
    const QRect place = firstBox.translated(0, i * pitch);
    QLineEdit* box = addEdit(frame, gs1DataBoxName(i + 1), place.adjusted(0, 0, -kCheckDigitWidth, 0));
    box->setAccessibleName(utf8("应用标识符数据") + row);
    boxes_.push_back(box);
    QLabel* digit = addLabel(frame, gs1CheckDigitName(i + 1), "",
                             place.adjusted(place.width() - kCheckDigitWidth + 4, 0, 0, 0));
    digit->setAlignment(Qt::AlignCenter);
    digit->setToolTip(utf8("校验码"));
    digit->setAccessibleName(utf8("校验码"));
    checkDigits_.push_back(digit);
    connect(list, &QComboBox::activated, this, [this, i] { chooseAi(i); });
    connect(list, &QComboBox::currentIndexChanged, this, [list] { list->setToolTip(list->currentText()); });
    connect(box, &QLineEdit::textChanged, this, [this, i] { textChanged(i); });
  }
}

void Gs1RowControls::fillAiLists() {
  const std::vector<std::string> items = gs1AiComboItems();
  for (QComboBox* list : lists_) {
    list->clear();
    for (const std::string& item : items) list->addItem(QString::fromLatin1(item.c_str()));
    list->setCurrentIndex(0);
  }
}

Gs1Row Gs1RowControls::row(int index) const {
  return {std::max(lists_[size_t(index)]->currentIndex(), 0), editor::toGbk(boxes_[size_t(index)]->text())};
}

std::vector<Gs1Row> Gs1RowControls::rows() const {
  std::vector<Gs1Row> rows;
  for (size_t i = 0; i < lists_.size(); ++i) rows.push_back(row(int(i)));
  return rows;
}

void Gs1RowControls::showRows(const std::vector<Gs1Row>& rows) {
  for (size_t i = 0; i < rows.size() && i < lists_.size(); ++i) {
    lists_[i]->setCurrentIndex(rows[i].aiRow);
    chooseAi(int(i));
    fillBox(int(i), rows[i].text);
  }
}

void Gs1RowControls::showStoredRows(const Gs1StoredRows& stored) {
  stored_ = stored;
  showRows(stored.rows);
}

void Gs1RowControls::sayStoredFaults(QWidget* window) {
  said_ = storedGs1Faults(stored_);
  if (!said_.empty()) window->installEventFilter(this);
}

bool Gs1RowControls::eventFilter(QObject* watched, QEvent* event) {
  // Once the window is shown and active, so that the message stands over
  // the rows it names (and the window is its owner).
  if (event->type() == QEvent::WindowActivate && !said_.empty()) {
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      editor::showComposedMessage(said_, platform::MessageIcon::Exclamation);
      said_.clear();
    });
  }
  return QObject::eventFilter(watched, event);
}

Gs1Composition Gs1RowControls::compose() const { return composeGs1Rows(rows(), stored_); }

void Gs1RowControls::chooseAi(int row) {
  boxes_[size_t(row)]->clear();
  fitMaxLength(row);
  if (boxes_[size_t(row)]->maxLength() != kNoLimit) boxes_[size_t(row)]->setFocus();
}

void Gs1RowControls::fillBox(int row, const std::string& text) {
  QLineEdit* box = boxes_[size_t(row)];
  const QString shown = editor::fromGbk(text);
  // Room first: a box cuts what is longer than its limit.
  box->setMaxLength(std::max(box->maxLength(), int(shown.size())));
  box->setText(shown);
  fitMaxLength(row);
}

void Gs1RowControls::fitMaxLength(int row) {
  QLineEdit* box = boxes_[size_t(row)];
  const int limit = gs1RowMaxLength(std::max(lists_[size_t(row)]->currentIndex(), 0));
  box->setMaxLength(limit > 0 ? std::max(limit, int(box->text().size())) : kNoLimit);
}

void Gs1RowControls::textChanged(int index) {
  const Gs1Row typed = row(index);
  fitMaxLength(index);
  checkDigits_[size_t(index)]->setText(editor::fromGbk(gs1RowCheckDigit(typed)));
  const size_t i = size_t(index);
  const bool asStored = i < stored_.rows.size() && i < stored_.faults.size() && stored_.rows[i] == typed;
  boxes_[i]->setToolTip(asStored ? editor::fromGbk(stored_.faults[i].message) : QString());
}

void Gs1RowControls::showProblem(const Gs1RowProblem& problem) {
  if (problem.row < 0 || problem.row >= int(lists_.size())) return;
  if (problem.onCombo) {
    lists_[size_t(problem.row)]->setFocus();
    return;
  }
  boxes_[size_t(problem.row)]->setFocus();
  if (problem.selectText) boxes_[size_t(problem.row)]->selectAll();
}

}  // namespace qb::barcode_ui
