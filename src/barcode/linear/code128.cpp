#include "barcode/linear/code128.h"

#include <string>
#include <vector>

#include "barcode/linear/code128_table.h"
#include "barcode/linear/data_bytes.h"
#include "barcode/linear/gs1_segments.h"
#include "barcode/symbology_table.h"
#include "barcode/text_split.h"

namespace qb::barcode {

int code128PairValue(std::string_view pair) {
  if (pair.size() != 2 || !isDigitByte(pair[0]) || !isDigitByte(pair[1])) return -1;
  return digitValue(pair[0]) * 10 + digitValue(pair[1]);
}

int code128CharValue(char byte, bool setA) {
  int b = signedByte(byte);
  if (b >= 32 && b <= 95) return b - 32;
  if (setA) return b >= 1 && b <= 31 ? b + 64 : -1;  // NUL has no one-byte text in the table
  return b >= 96 && b <= 127 ? b - 32 : -1;
}

namespace {

enum class CodeSet { A = 0, B = 1, C = 2 };

bool isControl(int b) { return (b >= 0 && b <= 31) || b == 127; }
bool inRange(int b, int low, int high) { return b >= low && b <= high; }

size_t digitRun(std::string_view text, size_t from) {
  size_t end = from;
  while (end < text.size() && isDigitByte(text[end])) ++end;
  return end - from;
}

// Writes symbols into the encoder state: width digits into `pattern`, values
// into `symbolValues`, and the set in use into `symbology`.
class Code128Writer {
 public:
  Code128Writer(LinearEncoderState& state, bool gs1) : state_(state), gs1_(gs1) {
    state_.pattern.clear();
    state_.symbolValues.clear();
  }

  CodeSet current() const { return current_; }

  void start(CodeSet set) {
    setCurrent(set);
    emit(kCode128StartA + static_cast<int>(set));
  }

  void switchTo(CodeSet set) {
    static const int kSwitch[] = {kCode128CodeA, kCode128CodeB, kCode128CodeC};
    emit(kSwitch[static_cast<int>(set)]);
    setCurrent(set);
  }

  void emit(int value) {
    state_.pattern += kCode128Patterns[static_cast<size_t>(value)];
    state_.symbolValues.push_back(value);
  }

  // One pair of digits in set C ("00" when it is not one), one byte otherwise
  // (a space when the set lacks it).
  void emitUnit(std::string_view unit) {
    if (current_ == CodeSet::C) {
      int value = code128PairValue(unit);
      emit(value < 0 ? 0 : value);
    } else {
      emitByteIn(unit[0], current_);
    }
  }

  void emitByteIn(char byte, CodeSet set) {
    int value = code128CharValue(byte, set == CodeSet::A);
    emit(value < 0 ? 0 : value);
  }

  void emitShifted(char byte) {
    emit(kCode128Shift);
    emitByteIn(byte, current_ == CodeSet::A ? CodeSet::B : CodeSet::A);
  }

  // Check character, Stop, and the element string of all widths.
  ElementString finish() {
    const std::vector<int>& values = state_.symbolValues;
    long sum = values.empty() ? 0 : values[0];
    for (size_t i = 1; i < values.size(); ++i) sum += static_cast<long>(values[i]) * static_cast<long>(i);
    state_.pattern += kCode128Patterns[static_cast<size_t>(sum % 103)];
    state_.pattern += kCode128Stop;
    return widthsToElementString(state_.pattern);
  }

 private:
  void setCurrent(CodeSet set) {
    current_ = set;
    state_.symbology =
        symbologyOfCode(storedCode(gs1_ ? Symbology::Gs1128A : Symbology::Code128A) + static_cast<int>(set));
  }

  LinearEncoderState& state_;
  bool gs1_;
  CodeSet current_ = CodeSet::B;
};

bool startsInSetC(const LinearEncoderState& state, std::string_view text) {
  Symbology s = state.symbology;
  bool automatic = s == Symbology::Code128Auto || s == Symbology::Gs1128Auto || s == Symbology::Gs1128Multi;
  size_t needed = automatic && state.code128Mode == Code128SetMode::AutoB ? 4 : 2;
  return digitRun(text, 0) >= needed;
}

bool prefersSetA(const LinearEncoderState& state, std::string_view text) {
  if (state.code128Mode == Code128SetMode::AutoA) {
    for (char c : text)
      if (inRange(signedByte(c), 97, 127)) return false;
    return true;
  }
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (isControl(signedByte(text[i])) && inRange(signedByte(text[i + 1]), 96, 126)) return true;
  return false;
}

CodeSet chooseSet(const LinearEncoderState& state, std::string_view text) {
  if (startsInSetC(state, text)) return CodeSet::C;
  return prefersSetA(state, text) ? CodeSet::A : CodeSet::B;
}

// A digit in set A or B: with a run of four or more, an even run switches to
// C here, an odd one after its first digit. Returns false when the run is
// shorter and the digit is an ordinary character.
bool digitRunToSetC(Code128Writer& writer, std::string_view text, size_t& i) {
  size_t run = digitRun(text, i);
  if (run < 4) return false;
  if (run % 2 == 1) writer.emitUnit(text.substr(i++, 1));
  writer.switchTo(CodeSet::C);
  return true;
}

// One step in set A or B, which mirror each other: a byte of the other set
// is shifted when the byte after it belongs to the current set again, and
// otherwise switches the set.
void stepInSetAOrB(Code128Writer& writer, std::string_view text, size_t& i) {
  if (isDigitByte(text[i]) && digitRunToSetC(writer, text, i)) return;
  bool inA = writer.current() == CodeSet::A;
  int b = signedByte(text[i]), next = byteAt(text, i + 1);
  if (inA ? inRange(b, 96, 127) : inRange(b, 0, 31)) {
    if (inA ? isControl(next) : inRange(next, 96, 126)) {
      writer.emitShifted(text[i++]);
    } else {
      writer.switchTo(inA ? CodeSet::B : CodeSet::A);
    }
    return;
  }
  writer.emitUnit(text.substr(i++, 1));
}

// The pairs of the digit run at i, then the set for what follows: an odd
// last digit goes to A or B by the rest, a control byte after an even run to A.
void stepInSetC(const LinearEncoderState& state, Code128Writer& writer, std::string_view text, size_t& i) {
  size_t run = digitRun(text, i);
  for (size_t k = 0; k < run / 2; ++k, i += 2) writer.emitUnit(text.substr(i, 2));
  if (i >= text.size()) return;
  std::string_view rest = text.substr(i);
  bool toA = prefersSetA(state, rest) || (run % 2 == 0 && isControl(signedByte(rest[0])));
  writer.switchTo(toA ? CodeSet::A : CodeSet::B);
}

// ISO/IEC 15417 code set changes, chosen left to right from the current set.
// Each switch consumes at least one byte before the set changes back, so the
// walk ends; it keeps its place in one loop instead of recursing per switch.
void optimiseCode128Sets(const LinearEncoderState& state, Code128Writer& writer, std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    if (writer.current() == CodeSet::C) {
      stepInSetC(state, writer, text, i);
    } else {
      stepInSetAOrB(writer, text, i);
    }
  }
}

// GS1 data in the parts that FNC1 characters separate: the first after the
// start character's FNC1, each next one after an FNC1 of its own, in the set
// its start asks for.
ElementString encodeGs1Parts(LinearEncoderState& state, const std::vector<std::string_view>& parts,
                             Symbology finalSymbology) {
  CodeSet first = chooseSet(state, parts[0]);  // still judged as the automatic code
  Code128Writer writer(state, true);
  writer.start(first);
  writer.emit(kCode128Fnc1);
  optimiseCode128Sets(state, writer, parts[0]);
  for (size_t p = 1; p < parts.size(); ++p) {
    CodeSet wanted = chooseSet(state, parts[p]);  // now judged with the set in use
    if (wanted != writer.current()) writer.switchTo(wanted);
    writer.emit(kCode128Fnc1);
    optimiseCode128Sets(state, writer, parts[p]);
  }
  ElementString result = writer.finish();
  state.symbology = finalSymbology;
  return result;
}

ElementString encodeAutomatic(LinearEncoderState& state, Symbology finalSymbology) {
  std::string_view text = state.workingText;
  CodeSet first = chooseSet(state, text);
  Code128Writer writer(state, false);
  writer.start(first);
  optimiseCode128Sets(state, writer, text);
  ElementString result = writer.finish();
  state.symbology = finalSymbology;
  return result;
}

}  // namespace

ElementString encodeCode128FixedSet(LinearEncoderState& state) {
  Symbology code = state.symbology;
  bool gs1 = storedCode(code) >= storedCode(Symbology::Gs1128A);
  CodeSet set = static_cast<CodeSet>(
      (storedCode(code) - storedCode(gs1 ? Symbology::Gs1128A : Symbology::Code128A)) % 3);
  Code128Writer writer(state, gs1);
  writer.start(set);
  if (gs1) writer.emit(kCode128Fnc1);
  std::string text = state.workingText;
  if (set == CodeSet::C) {
    bool odd = text.size() % 2 == 1;
    if (odd && !gs1) text.insert(text.begin(), '0');
    for (size_t i = 0; i + 1 < text.size(); i += 2) writer.emitUnit(std::string_view(text).substr(i, 2));
    if (odd && gs1) {
      writer.switchTo(CodeSet::B);
      writer.emitUnit(std::string_view(text).substr(text.size() - 1));
    }
  } else {
    // In GS1 data the GS byte ("<FNC1>", "<GS>") is the field separator.
    for (size_t i = 0; i < text.size(); ++i) {
      if (gs1 && text[i] == kGs1GroupSeparator)
        writer.emit(kCode128Fnc1);
      else
        writer.emitUnit(std::string_view(text).substr(i, 1));
    }
  }
  ElementString result = writer.finish();
  state.symbology = code;
  return result;
}

ElementString encodeCode128Auto(LinearEncoderState& state) {
  return encodeAutomatic(state, Symbology::Code128Auto);
}

// The element string as a reader takes it apart, an FNC1 after every field
// whose end a reader finds only by one (a GS byte typed as "<FNC1>" or
// "<GS>" where one is needed, none where it is not); data a reader rejects
// is cut at its GS bytes as typed (the data check refuses it).
ElementString encodeGs1128Auto(LinearEncoderState& state) {
  return encodeGs1Parts(state, splitText(state.gs1->text, kGs1GroupSeparator), Symbology::Gs1128Auto);
}

// The fields exactly as the layout gives them, an FNC1 after each that a
// reader finds the end of only by one.
ElementString encodeGs1128Multi(LinearEncoderState& state) {
  return encodeGs1Parts(state, splitText(state.gs1->text, kGs1GroupSeparator), Symbology::Gs1128Multi);
}

}  // namespace qb::barcode
