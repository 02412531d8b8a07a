// Checks a PDF of the user's job (bench_user_job's labels, 21 to a page):
// every EAN-13 and QR Code of the first, middle and last page decodes with
// zxing-cpp to its label's data, and pdftotext finds every label's text.
// Usage: bench_printed_pdf_check FILE.pdf COUNT; exit code 0 when all holds.

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kPerPage = 21;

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

QSet<QString> symbolsOnPage(const QString& pdf, int page) {
  QTemporaryDir dir;
  run("pdftoppm", {"-r", "300", "-gray", "-f", QString::number(page), "-l", QString::number(page), "-png",
                   "-singlefile", pdf, dir.filePath("page")});
  const QImage image = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_Grayscale8);
  QSet<QString> found;
  if (image.isNull()) return found;
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::EAN13 | ZXing::BarcodeFormat::QRCode);
  hints.setTryHarder(true);
  const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(image.bytesPerLine()));
  for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints))
    if (r.isValid()) found.insert(QString::fromStdString(r.text()));
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_printed_pdf_check FILE.pdf COUNT\n");
    return 2;
  }
  const QString pdf = QString::fromLocal8Bit(argv[1]);
  const int count = std::atoi(argv[2]);
  const int pages = (count + kPerPage - 1) / kPerPage;
  int missing = 0;
  for (int page : QSet<int>{1, (pages + 1) / 2, pages}) {
    const QSet<QString> found = symbolsOnPage(pdf, page);
    int pageMissing = 0;
    for (int n = (page - 1) * kPerPage + 1; n <= std::min(count, page * kPerPage); ++n) {
      pageMissing += !found.contains(eanOf(n));
      pageMissing += !found.contains("https://quilbar.example/item/" + QString::number(n));
    }
    std::printf("page %d: %lld symbols read, %d missing\n", page, static_cast<long long>(found.size()),
                pageMissing);
    missing += pageMissing;
  }
  const QString text = run("pdftotext", {"-layout", pdf, "-"});
  QSet<QString> words;
  for (const QString& w : text.split(QRegularExpression("\\s{2,}|\\n"), Qt::SkipEmptyParts)) words.insert(w.trimmed());
  int textsMissing = 0;
  for (int n = 1; n <= count; ++n) textsMissing += !words.contains("Item " + QString::number(n));
  std::printf("texts: %d of %d labels' texts missing\n", textsMissing, count);
  return missing == 0 && textsMissing == 0 ? 0 : 1;
}
