// Checks a PDF of the user's job (bench_user_job's labels): every EAN-13
// and QR Code of the first, middle and last page decodes with zxing-cpp to
// its label's data, label by label, and pdftotext finds every label's text.
// Usage: bench_printed_pdf_check FILE.pdf COUNT LAYOUT.txt (bench_user_job's
// layout file); exit code 0 when all holds.

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>

namespace {

struct Layout {
  double left = 0, top = 0, width = 0, height = 0, gapX = 0, gapY = 0;
  int columns = 1, rows = 1;
  int perPage() const { return columns * rows; }
};

QString eanOf(int n) {
  const QString digits = QString::number(690123400000LL + n);
  int sum = 0;
  for (int i = 0; i < digits.size(); ++i) sum += digits[i].digitValue() * (i % 2 == 0 ? 1 : 3);
  return digits + QString::number((10 - sum % 10) % 10);
}

QString run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForStarted() || !p.waitForFinished(300000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString decode(const QImage& image, ZXing::BarcodeFormat format) {
  ZXing::DecodeHints hints;
  hints.setFormats(format);
  hints.setTryHarder(true);
  const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(image.bytesPerLine()));
  const ZXing::Result r = ZXing::ReadBarcode(view, hints);
  return r.isValid() ? QString::fromStdString(r.text()) : QString();
}

// The labels of one page read one by one: how many of their symbols do not
// read as their data.
int missingOnPage(const QString& pdf, int page, int count, const Layout& layout) {
  constexpr int kDpi = 300;
  QTemporaryDir dir;
  run("pdftoppm", {"-r", QString::number(kDpi), "-gray", "-f", QString::number(page), "-l",
                   QString::number(page), "-png", "-singlefile", pdf, dir.filePath("page")});
  const QImage image = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_Grayscale8);
  auto px = [](double mm) { return static_cast<int>(mm / 25.4 * kDpi); };
  int missing = 0;
  for (int slot = 0; slot < layout.perPage(); ++slot) {
    const int n = (page - 1) * layout.perPage() + slot + 1;
    if (n > count) break;
    const double x = layout.left + (slot % layout.columns) * (layout.width + layout.gapX);
    const double y = layout.top + (slot / layout.columns) * (layout.height + layout.gapY);
    const QImage label =
        image.isNull() ? QImage() : image.copy(px(x), px(y), px(layout.width), px(layout.height));
    missing += label.isNull() || decode(label, ZXing::BarcodeFormat::EAN13) != eanOf(n);
    missing += label.isNull() || decode(label, ZXing::BarcodeFormat::QRCode) !=
                                     "https://quilbar.example/item/" + QString::number(n);
  }
  return missing;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_printed_pdf_check FILE.pdf COUNT LAYOUT.txt\n");
    return 2;
  }
  const QString pdf = QString::fromLocal8Bit(argv[1]);
  const int count = std::atoi(argv[2]);
  Layout layout;
  std::ifstream(argv[3]) >> layout.left >> layout.top >> layout.width >> layout.height >> layout.gapX >>
      layout.gapY >> layout.columns >> layout.rows;
  if (layout.columns < 1 || layout.rows < 1 || count < 1) {
    std::fprintf(stderr, "no labels or no layout in %s\n", argv[3]);
    return 2;
  }
  const int pages = (count + layout.perPage() - 1) / layout.perPage();
  int missing = 0;
  for (int page : QSet<int>{1, (pages + 1) / 2, pages}) {
    const int pageMissing = missingOnPage(pdf, page, count, layout);
    std::printf("page %d: %d symbols missing\n", page, pageMissing);
    missing += pageMissing;
  }
  const QString text = run("pdftotext", {"-layout", pdf, "-"});
  QSet<QString> words;
  for (const QString& w : text.split(QRegularExpression("\\s{2,}|\\n"), Qt::SkipEmptyParts))
    words.insert(w.trimmed());
  int textsMissing = 0;
  for (int n = 1; n <= count; ++n) textsMissing += !words.contains("Item " + QString::number(n));
  std::printf("texts: %d of %d labels' texts missing\n", textsMissing, count);
  return missing == 0 && textsMissing == 0 ? 0 : 1;
}
