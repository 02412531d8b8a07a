// Printing from the window on the built-in PDF printer: the user is told
// where the file went (nobody reads standard error there), and the path
// named is the file written, whatever the interface language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "app/frame/command_registry.h"
#include "app/language/translation.h"
#include "app/print_windows/print_service.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/print/printer.h"
#include "support/started_designer.h"

namespace app = qb::app;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class PdfPrinterMessageTest : public qb::apptest::StartedDesignerTest {
 protected:
  void SetUp() override {
    StartedDesignerTest::SetUp();
    // A folder of the test's own instead of ~/Quilbar/PDF; the printer as
    // 选择打印机 leaves it when the user picks the built-in one.
    pdfFolder = QString::fromStdString((qb::platform::programFolderPath() / "pdf").string());
    ASSERT_TRUE(qb::platform::settingsFile().writeString("Print", "PdfFolder", pdfFolder.toStdString()));
    app::setFramePrinter(qb::platform::gdi::kBuiltInPdfPrinter);
  }
  void TearDown() override {
    app::setFramePrinter({});
    app::setUpUiLanguage(0);
    StartedDesignerTest::TearDown();
  }
  QStringList pdfFiles() const { return QDir(pdfFolder).entryList({u("*.pdf")}, QDir::Files); }
  // The information messages shown since `from`.
  std::vector<qb::platform::MessageRequest> informationSince(size_t from) {
    std::vector<qb::platform::MessageRequest> shown;
    for (size_t i = from; i < dialogs().messages().size(); ++i)
      if (dialogs().messages()[i].icon == qb::platform::MessageIcon::Information)
        shown.push_back(dialogs().messages()[i]);
    return shown;
  }
  QString pdfFolder;
};

TEST_F(PdfPrinterMessageTest, PrintButtonNamesTheFileWritten) {
  // In both Chinese languages: the caption turns, the path stays.
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    app::setUpUiLanguage(language);
    const QStringList before = pdfFiles();
    const size_t shown = dialogs().messages().size();
    app::commands().run(app::Command::runPrintButton);
    QApplication::processEvents();
    const QStringList after = pdfFiles();
    ASSERT_EQ(after.size(), before.size() + 1);
    QString written;
    for (const QString& f : after)
      if (!before.contains(f)) written = QDir(pdfFolder).filePath(f);
    const auto info = informationSince(shown);
    ASSERT_EQ(info.size(), 1u);
    const QStringList lines = info[0].text.split('\n');
    ASSERT_EQ(lines.size(), 2) << info[0].text.toStdString();
    EXPECT_EQ(lines[0], app::translateText(u(app::kPdfWrittenCaption)));
    EXPECT_EQ(QFileInfo(lines[1]).canonicalFilePath(), QFileInfo(written).canonicalFilePath());
  }
}

}  // namespace
