/*
 * Turns bytes into mode letters in five passes, run in a fixed order by chooseAztecModes. The
 * table lookup leaves CR, comma, dot and space undecided; the second pass settles those that form
 * pairs, the third merges the Punct pairs into single codes, the fourth settles the rest and the
 * fifth turns short runs into shifts. Passes two, four and five walk from left to right with
 * `cur`, the mode in force before the current character, and look ahead with nextModeLetter. They
 * change the letters in place, so each decision steers the ones after it.
 */
#include "barcode/aztec/mode_letters.h"

#include <string>

#include "barcode/aztec/character_tables.h"

namespace qb::barcode {
namespace {

constexpr int kCr = '\r';
constexpr int kLf = '\n';

bool isDotOrComma(int c) { return c == '.' || c == ','; }
bool oneOf(char letter, std::string_view letters) { return letters.find(letter) != std::string_view::npos; }

int countWhile(std::span<const int> text, size_t position, bool (*match)(int)) {
  int count = 0;
  for (size_t i = position; i < text.size() && match(text[i]); ++i) ++count;
  return count;
}

// Stops at the end of the letters. A count of 0 changes nothing, which chooseShifts relies on when
// no shift rule applies.
void setLetters(std::vector<char>& letters, size_t from, size_t count, char letter) {
  for (size_t i = from; i < from + count && i < letters.size(); ++i) letters[i] = letter;
}

// Pass 2: CR LF and ": " go to Punct; runs of ". " and ", " go to Digit
// when digits are near, else to Punct as pairs.
void assignPairs(std::span<const int> text, std::vector<char>& letters) {
  char cur = kAztecUpper;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const int c = text[i], following = text[i + 1];
    if (c == kCr && following == kLf) setLetters(letters, i, 2, kAztecPunct);
    if (c == ':' && following == ' ') letters[i + 1] = kAztecPunct;
    // Once a run has gone to Digit as a whole, the test for an undecided letter keeps its later
    // pairs from being judged again.
    if (isDotOrComma(c) && following == ' ' && letters[i] == kAztecUndecided) {
      const int count = countDotCommaSpacePairs(text, i);
      // The run itself is still undecided, so this looks past it, and past undecided characters
      // right behind it, to the first settled letter.
      const char next = nextModeLetter(letters, i);
      const size_t span = static_cast<size_t>(2 * count);
      bool digits = false;
      if (cur == kAztecUpper && next == kAztecDigit && count <= 5) digits = true;
      if (cur == kAztecLower && next == kAztecUpper && count == 1) digits = true;
      if (cur == kAztecLower && next == kAztecDigit && count <= 4) digits = true;
      if (cur == kAztecMixed && next == kAztecDigit && count == 1) digits = true;
      if (cur == kAztecDigit && next != kAztecDigit && count <= 4) digits = true;
      if (cur == kAztecDigit && next == kAztecDigit && count <= 7) digits = true;
      if (digits) setLetters(letters, i, span, kAztecDigit);
      // Only the first pair is set here. It makes cur Punct, from which no digit rule starts, so
      // the other pairs of the run follow one by one. In "A. 1" the first rule above sends the
      // pair to Digit; in "A. B" no rule fits and the pair becomes Punct.
      if (letters[i] == kAztecUndecided) setLetters(letters, i, 2, kAztecPunct);
    }
    if (letters[i] != kAztecUndecided && letters[i] != kAztecBinary) cur = letters[i];
  }
}

// Pass 3: the pairs that went to Punct become one character each.
AztecReducedText reducePairs(std::span<const int> text, const std::vector<char>& letters) {
  AztecReducedText reduced;
  for (size_t j = 0; j < text.size();) {
    const int c = text[j];
    // -1 equals no character, so the last character never starts a pair.
    const int following = j + 1 < text.size() ? text[j + 1] : -1;
    int pair = 0;
    if (c == kCr && following == kLf) pair = kAztecPairCrLf;
    // A dot and space sent to Digit stay two characters, since Digit has no code for the pair.
    if (c == '.' && following == ' ' && letters[j] == kAztecPunct) pair = kAztecPairDotSpace;
    if (c == ',' && following == ' ' && letters[j] == kAztecPunct) pair = kAztecPairCommaSpace;
    if (c == ':' && following == ' ') pair = kAztecPairColonSpace;
    reduced.characters.push_back(pair ? pair : c);
    reduced.letters.push_back(pair == kAztecPairColonSpace ? kAztecPunct : letters[j]);
    j += pair ? 2 : 1;
  }
  return reduced;
}

// A lone CR has a code in Punct and in Mixed, so Mixed takes what no rule sends to Punct. Two CRs
// between capitals exceed the limit of 1: the first becomes Mixed, and the second follows because
// cur is then Mixed.
void decideCarriageReturn(AztecReducedText& r, size_t k, char cur) {
  const int count = countCarriageReturns(r.characters, k);
  const char next = nextModeLetter(r.letters, k);
  std::vector<char>& letters = r.letters;
  if (cur == kAztecUpper && oneOf(next, "UB") && count == 1) letters[k] = kAztecPunct;
  if (cur == kAztecLower && oneOf(next, "LB") && count == 1) letters[k] = kAztecPunct;
  if (cur == kAztecPunct) letters[k] = kAztecPunct;
  if (next == kAztecPunct) letters[k] = kAztecPunct;
  if (cur == kAztecDigit && oneOf(next, "EUDB") && count <= 2) setLetters(letters, k, count, kAztecPunct);
  if (cur == kAztecDigit && next == kAztecLower && count == 1) letters[k] = kAztecPunct;
  if (letters[k] == kAztecUndecided) letters[k] = kAztecMixed;
}

// Dot and comma have codes in Punct and Digit, so Digit is the fallback. In "a..b" cur and next
// are Lower and count is 2, so both dots become Punct. With three dots the first falls to Digit,
// and as no rule starts from Digit the others follow it.
void decideDotOrComma(AztecReducedText& r, size_t k, char cur) {
  const size_t count = static_cast<size_t>(countDotsAndCommas(r.characters, k));
  const char next = nextModeLetter(r.letters, k);
  std::vector<char>& letters = r.letters;
  if (cur == kAztecLower && next == kAztecLower && count <= 2) setLetters(letters, k, count, kAztecPunct);
  if (cur == kAztecLower && oneOf(next, "MB") && count == 1) letters[k] = kAztecPunct;
  if (cur == kAztecMixed && oneOf(next, "EULM") && count <= 4) setLetters(letters, k, count, kAztecPunct);
  if (cur == kAztecMixed && next == kAztecBinary && count <= 2) setLetters(letters, k, count, kAztecPunct);
  if (cur == kAztecPunct && next != kAztecDigit && count <= 9) setLetters(letters, k, count, kAztecPunct);
  if (letters[k] == kAztecUndecided) letters[k] = kAztecDigit;
}

// Space alone has no code in Punct, so after Punct it goes to Upper or Digit. At most one rule
// fits a given cur and next, so their order does not matter. Nine spaces between capitals stay
// Upper; ten go to Digit, one call at a time.
void decideSpace(AztecReducedText& r, size_t k, char cur) {
  const size_t count = static_cast<size_t>(countSpaces(r.characters, k));
  const char next = nextModeLetter(r.letters, k);
  std::vector<char>& letters = r.letters;
  const bool end = next == kAztecNothingElse;
  if (cur == kAztecUpper && end && count <= 5) setLetters(letters, k, count, kAztecUpper);
  if (cur == kAztecUpper && oneOf(next, "ULMPB") && count <= 9) setLetters(letters, k, count, kAztecUpper);
  if (cur == kAztecLower && end && count <= 5) setLetters(letters, k, count, kAztecLower);
  if (cur == kAztecLower && next == kAztecUpper && count == 1) letters[k] = kAztecLower;
  if (cur == kAztecLower && next == kAztecLower && count <= 14) setLetters(letters, k, count, kAztecLower);
  if (cur == kAztecLower && oneOf(next, "MPB") && count <= 9) setLetters(letters, k, count, kAztecLower);
  if (cur == kAztecMixed && oneOf(next, "EU") && count <= 9) setLetters(letters, k, count, kAztecMixed);
  if (cur == kAztecMixed && oneOf(next, "LB") && count <= 14) setLetters(letters, k, count, kAztecMixed);
  if (cur == kAztecMixed && oneOf(next, "MP") && count <= 9) setLetters(letters, k, count, kAztecMixed);
  if (cur == kAztecPunct && end && count <= 5) setLetters(letters, k, count, kAztecUpper);
  if (cur == kAztecPunct && oneOf(next, "ULMPB") && count <= 9) setLetters(letters, k, count, kAztecUpper);
  if (letters[k] == kAztecUndecided) letters[k] = kAztecDigit;
}

// Pass 4: lone CRs, dots and commas, and spaces get their mode.
void decideUndecided(AztecReducedText& r) {
  char cur = kAztecUpper;
  for (size_t k = 0; k < r.characters.size(); ++k) {
    const int c = r.characters[k];
    if (c == kCr) decideCarriageReturn(r, k, cur);
    if (isDotOrComma(c)) decideDotOrComma(r, k, cur);
    if (c == ' ') decideSpace(r, k, cur);
    // Each routine above ends in a fallback, so no letter is undecided from here on. A binary
    // character leaves cur at the mode around it.
    if (r.letters[k] != kAztecBinary) cur = r.letters[k];
  }
}

size_t runLength(const std::vector<char>& letters, size_t k) {
  size_t run = 0;
  while (k + run < letters.size() && letters[k + run] == letters[k]) ++run;
  return run;
}

// Pass 5: short excursions into Punct or Upper become shifts.
void chooseShifts(AztecReducedText& r) {
  std::vector<char>& letters = r.letters;
  char cur = kAztecUpper;
  for (size_t k = 0; k < letters.size(); ++k) {
    if (letters[k] != cur) {
      // The run and the letter after it are read before any letter changes, since the shift
      // letters written below would alter both.
      const size_t run = runLength(letters, k);
      const char next = nextModeLetter(letters, k);
      if (letters[k] == kAztecPunct) {
        size_t shifted = 0;
        if (cur == kAztecUpper && run <= 2) shifted = run;
        if (cur == kAztecLower && next != kAztecUpper && run <= 2) shifted = run;
        if (cur == kAztecLower && next == kAztecUpper && run == 1) shifted = 1;
        if (cur == kAztecMixed && next != kAztecMixed && run == 1) shifted = 1;
        if (cur == kAztecMixed && next == kAztecMixed && run <= 2) shifted = run;
        if (cur == kAztecDigit && next != kAztecDigit && run <= 3) shifted = run;
        if (cur == kAztecDigit && next == kAztecDigit && run <= 6) shifted = run;
        setLetters(letters, k, shifted, kAztecPunctShift);
      } else if (letters[k] == kAztecUpper) {
        // Upper Shift is considered from Lower and Digit only. From Mixed or Punct the run keeps
        // its letter and becomes a latch.
        size_t shifted = 0;
        if (cur == kAztecLower && oneOf(next, "LM") && run <= 2) shifted = run;
        if (cur == kAztecLower && oneOf(next, "LDBP") && run == 1) shifted = 1;
        if (cur == kAztecDigit && next == kAztecDigit && run == 1) shifted = 1;
        if (cur == kAztecDigit && next == kAztecPunct && run <= 2) shifted = run;
        setLetters(letters, k, shifted, kAztecUpperShift);
      }
    }
    // After a shift or a binary run the latched mode is in force again, so only a latch moves cur.
    // In "AB!C" the '!' becomes a shift and cur stays Upper; in "AB!!!C" the run of three exceeds
    // the limit of 2, keeps its Punct letter and makes cur Punct.
    if (!oneOf(letters[k], "puB")) cur = letters[k];
  }
}

}  // namespace

// For the letters U X X D, position 1 gives D: the equal letter at position 2 is skipped.
char nextModeLetter(std::span<const char> letters, size_t position) {
  for (size_t i = position + 1; i < letters.size(); ++i)
    if (letters[i] != letters[position]) return letters[i];
  return kAztecNothingElse;
}

int countDotCommaSpacePairs(std::span<const int> text, size_t position) {
  int count = 0;
  // Steps by whole pairs, so ". , " counts 2 and a dot without its space ends the count.
  for (size_t i = position; i + 1 < text.size() && isDotOrComma(text[i]) && text[i + 1] == ' '; i += 2)
    ++count;
  return count;
}

int countCarriageReturns(std::span<const int> text, size_t position) {
  return countWhile(text, position, [](int c) { return c == kCr; });
}

int countDotsAndCommas(std::span<const int> text, size_t position) {
  return countWhile(text, position, isDotOrComma);
}

int countSpaces(std::span<const int> text, size_t position) {
  return countWhile(text, position, [](int c) { return c == ' '; });
}

AztecReducedText chooseAztecModes(std::string_view data) {
  std::vector<int> text;
  std::vector<char> letters;
  for (char byte : data) {
    // The cast keeps bytes above 127 positive where char is signed; a negative value could be
    // mistaken for the -1 that reducePairs uses.
    text.push_back(static_cast<uint8_t>(byte));
    letters.push_back(aztecModeLetter(static_cast<uint8_t>(byte)));
  }
  assignPairs(text, letters);
  // Must come after assignPairs, whose Punct letters mark the pairs to merge, and before
  // decideUndecided, so that the CR of a CR LF is no longer counted as a lone one.
  AztecReducedText reduced = reducePairs(text, letters);
  decideUndecided(reduced);
  chooseShifts(reduced);
  return reduced;
}

}  // namespace qb::barcode
