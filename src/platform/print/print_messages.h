#pragma once
// What the print road says to the user of its own, in the stored language
// (simplified Chinese; UTF-8, as the source is): every such text in one
// table, so that each is said the same wherever it is said. The program
// takes them as GBK (gbk()) and shows them through the UI language's
// translation as every message is shown; the printers module hands them on
// in UTF-8 as its other words. "%1", "%2", … stand for what a text quotes:
// names, sizes, and CUPS's, the printer's and the system's own words,
// which are never translated.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qb::platform::gdi::print_text {

// The print server, named as the client asks it.
inline constexpr char kServerUnreachable[] = "无法连接打印服务器 %1";
inline constexpr char kServerSilent[] = "打印服务器 %1 %2 秒没有应答";
inline constexpr char kServerStoppedWhileSilent[] = "打印服务器 %1 没有应答，打印已被终止";
inline constexpr char kServerLost[] = "打印服务器 %1 在打印过程中断开了连接";
inline constexpr char kServerAnswered[] = "打印服务器 %1 已应答";
inline constexpr char kServerNoAnswer[] = "打印服务器没有应答";

// A printer the user named that the server does not have or could not be
// asked for: the printer ("打印机“Zebra”", or with who named it), then why.
inline constexpr char kPrinter[] = "打印机“%1”";
inline constexpr char kPrinterNamedBy[] = "%2 指定的打印机“%1”";
inline constexpr char kPrinterUnreachable[] = "%1无法使用：%2";
inline constexpr char kPrinterMissing[] = "%1在打印服务器 %2 上不存在";

// The job's page, paper and file.
inline constexpr char kPageTooManyDots[] =
    "打印页面（%1 × %2 mm，%3 dpi）超过程序能打印的最大页面（%4 亿个点）";
inline constexpr char kPaperOutOfRange[] = "纸张尺寸超出范围";
inline constexpr char kResolutionOutOfRange[] = "分辨率超出范围";
inline constexpr char kPdfPrinterNeedsFile[] = "PDF 打印机需要输出文件";
inline constexpr char kPrinterNotOpened[] = "无法打开打印机";
inline constexpr char kJobNotFinished[] = "无法完成打印作业";
inline constexpr char kJobNotWritten[] = "无法写入打印作业：%1";
inline constexpr char kJobNotWrittenWhole[] = "打印作业未能完整写入";
inline constexpr char kPageOfAnotherSize[] = "页面与驱动的页面尺寸不同";
inline constexpr char kJobNotHanded[] = "无法把打印作业交给打印机：%1";
inline constexpr char kPdfNotWritten[] = "无法写入 PDF 文件：%1";
inline constexpr char kPdfNotWrittenWhole[] = "PDF 文件未能完整写入";

// A raster queue's page.
inline constexpr char kRasterNotSetUp[] = "无法建立打印机的光栅页面：%1";
inline constexpr char kQueueTakesNoRaster[] = "打印队列不接受光栅页面";
inline constexpr char kDriverPageWithoutDots[] = "驱动的页面没有点";
inline constexpr char kDriverPageTooLarge[] = "驱动的页面大于程序能打印的页面（1 GB 的点）";
inline constexpr char kDriverRasterUnknown[] = "程序不能写出这种驱动光栅";
inline constexpr char kAppleRasterUnknown[] = "程序不能写出这种打印机的 Apple 光栅（URF）";
// A class whose printers print the page at other dots: the class, the
// first printer and its dots, the other and its dots.
inline constexpr char kClassDotsDiffer[] =
    "打印机组“%1”中的打印机打印页面的点不同（%2：%3；%4：%5），请打印到其中的一台打印机";
inline constexpr char kDots[] = "%1 dpi，%2 × %3 个点";
inline constexpr char kAnotherRaster[] = "另一种光栅";
inline constexpr char kNoPage[] = "没有页面：%1";

// A page that no paper of the printer holds: the page's size, the printer,
// the largest paper (or the driver's default paper).
inline constexpr char kPageLargerThanPaper[] = "打印页面（%1）大于打印机“%2”最大的纸张（%3）";
inline constexpr char kPageLargerQuestion[] = "，超出纸张的部分打印不出来。请问是否继续打印？";
inline constexpr char kNoPaperOfPage[] =
    "打印机“%1”的驱动没有与打印页面（%2）相同的纸张，页面会打印在驱动的默认纸张（%3）上";
inline constexpr char kNoPaperQuestion[] = "。请问是否继续打印？";

// A network printer CUPS lists without a queue, made a queue of when a
// job goes to it: the printer's name, then libcups's own words.
inline constexpr char kNetworkPrinter[] = "网络打印机“%1”";
inline constexpr char kQueueNotMade[] = "CUPS 无法为%1建立打印队列";
inline constexpr char kQueueNotMadeBecause[] = "CUPS 无法为%1建立打印队列：%2";
inline constexpr char kStoppedWhileQueueMade[] = "CUPS 为%1建立打印队列时打印已被终止";
// Stopped while the printer was being woken, before CUPS was asked for its
// queue: the printer had not answered yet.
inline constexpr char kStoppedWhileWaking[] = "正在唤醒%1时打印已被终止：打印机还没有应答";
inline constexpr char kNoConnection[] = "没有连接";

// What became of a job CUPS took: the printer, then why it did not print
// it; a why with CUPS's reasons and the printer's message after it.
inline constexpr char kJobNotPrinted[] = "打印机“%1”没有打印作业：%2";
inline constexpr char kJobRefused[] = "打印机拒绝了作业：%1";
inline constexpr char kCupsStoppedJob[] = "CUPS 停止了作业";
inline constexpr char kCupsCancelledJob[] = "CUPS 取消了作业";
inline constexpr char kCupsAbortedJob[] = "CUPS 中止了作业";
inline constexpr char kJobNotStarted[] = "作业 %1 秒后仍未开始";
inline constexpr char kPrinterStopped[] = "打印机已停止";
inline constexpr char kWithReasons[] = "%1（%2）";
inline constexpr char kWithMessage[] = "%1：%2";

// What became of a job CUPS holds, completed with nothing taken, or
// cancelled: the job ("Zpl-7"), the printer, CUPS's and the printer's
// words as quotedWords puts them.
inline constexpr char kJobHeld[] =
    "作业 %1 被扣留在打印机“%2”的队列中%3：它还没有打印，放行后才会打印（lp -i %1 -H "
    "resume，或在打印机上放行）";
inline constexpr char kNothingTaken[] =
    "打印机“%1”没有打印这个作业：CUPS 把它标为已完成，打印机却没有收下任何一页%2";
inline constexpr char kStoppedBeforeTaken[] = "打印已终止：作业 %1 在打印机收下之前被终止打印";
inline constexpr char kJobCancelledForCertain[] = "作业已取消，不会打印";
inline constexpr char kCancelNotConfirmed[] = "无法确认作业（编号 %1）已取消：它可能仍会打印";
inline constexpr char kAlso[] = "%1；%2";

// A printer without a PPD asked what it takes: the printer ("打印机“X”"),
// its raster ("PWG", "Apple"), its address, its own words.
inline constexpr char kRasterWithoutResolution[] = "%1接受%2光栅，却没有给出可用的分辨率";
inline constexpr char kRasterWithoutColourType[] = "%1接受%2光栅，却没有给出程序能写出的颜色类型";
inline constexpr char kPaperNotSayable[] = "程序无法把纸张“%2”告诉%1";
inline constexpr char kDeviceRasterNotSetUp[] = "%1的光栅页面无法设置：“%2”";
inline constexpr char kDeviceUnreachable[] = "无法连接%1（%2）询问它接受的格式";
inline constexpr char kDeviceSaidNoFormats[] = "%1（%2）没有说出它接受的格式：“%3”";
inline constexpr char kDeviceTakesNothingWritten[] =
    "%1不接受程序能写出的页面（PDF、PWG 光栅或 Apple 光栅），它接受的格式：“%2”";

// The printer the designer showed as the one its labels go to, gone from
// the print server since: why it cannot be used (kPrinterMissing,
// kPrinterUnreachable), then what became of the labels.
inline constexpr char kShownPrinterGone[] =
    "%1：标签没有打印，也没有改打印到别的打印机。请在“打印设置”中查看现在的打印机后再打印";

// `-Print`'s last lines on standard error: what was printed, or why nothing.
inline constexpr char kPrintedTo[] = "Quilbar: 已打印到 %1";
inline constexpr char kStoppedPrintedTo[] = "Quilbar: 打印已终止，已画好的标签打印到 %1";
inline constexpr char kNothingPrinted[] = "Quilbar: 没有打印";
inline constexpr char kNothingPrintedBecause[] = "Quilbar: 没有打印：%1";
inline constexpr char kNotPrintedYet[] = "Quilbar: 还没有打印：作业仍在打印机的队列中，可能还会打印";
inline constexpr char kDeclinedResolution[] = "标签是为 %1 dpi 的像素驱动设计的，打印机“%2”的分辨率是 %3 dpi";
inline constexpr char kJobCancelled[] = "打印已取消";
inline constexpr char kSourceFailed[] = "数据源出错";
inline constexpr char kContentTooLong[] = "对象的内容超过了 [Database] TextLineLimit 允许的长度";
inline constexpr char kJobFailed[] = "打印作业失败";
// A barcode whose data fails its check ends an unattended job: the label
// file, the object, the check's own question.
inline constexpr char kBarcodeCheckEnded[] =
    "Quilbar: %1：条码%2的数据没有通过检查：%3 打印已结束，没有打印任何标签。";
inline constexpr char kObjectNumber[] = "对象 %1";
inline constexpr char kObjectNamed[] = "对象 %1“%2”";

// A network printer late to answer (asleep, waking, or off): the printer
// ("网络打印机“X”"), the seconds waited, and when CUPS drops the queue it
// half made of it (seconds), after which a job has it made anew.
inline constexpr char kNetworkPrinterSilent[] =
    "%1在 %2 秒内没有应答（可能正在休眠或没有开机）：请在打印机醒来后再试";
inline constexpr char kQueueHalfMade[] = "%1在 %2 秒内没有应答，CUPS 没有建好它的打印队列：请在 %3 秒后再试";
inline constexpr char kQueueHalfMadeLater[] = "%1在 %2 秒内没有应答，CUPS 没有建好它的打印队列：请稍后再试";

// `text` with %1 … %9 replaced by `args` in order, in the text's own
// encoding (the placeholders are ASCII in UTF-8 and GBK alike); a
// placeholder without its argument is left out.
inline std::string fillIn(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto n = static_cast<size_t>(text[i + 1] - '1');
      if (n < args.size()) out += *(args.begin() + n);
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace qb::platform::gdi::print_text
