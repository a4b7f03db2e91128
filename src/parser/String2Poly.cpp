#include "parser/String2Poly.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "algebra/CoreContext.h"
#include "algebra/TextSemantics.h"
#include "parser/CharSet.h"

namespace Parser {
namespace {

constexpr int kMaxPower = PolynomT::kMaxGrad;

std::string PowerPattern(int n) {
  return "x" + text::Chr(94) + text::Str(std::int32_t{n});
}

// Whether s holds the power x^n, the letter in either case as the search that ignores case finds
// it: sought from the carets, since once the first powers have become letters, the letters x far
// outnumber them.
bool HoldsPower(std::string_view s, std::string_view power) {
  const std::string_view exponent = power.substr(2);
  for (std::size_t k = s.find('^', 1); k != std::string_view::npos; k = s.find('^', k + 1))
    if ((s[k - 1] == 'x' || s[k - 1] == 'X') && s.substr(k + 1).starts_with(exponent)) return true;
  return false;
}

// x^n becomes n letters x where s holds it.
void PowerToLetters(std::string& s, int n) {
  const std::string power = PowerPattern(n);
  if (HoldsPower(s, power)) s = ZeichenReduzieren(s, power, std::string(n, 'x'));
}

// Inside the reading a power x^n is n letters x, so powers written side by side add up.
std::string PowersToLetters(std::string s) {
  for (int n = kMaxPower; n >= 1; --n) PowerToLetters(s, n);
  // Catches powers the first pass only produced, as in x^1^2.
  for (int n = 2; n <= kMaxPower; ++n) PowerToLetters(s, n);
  return s;
}

// Afterwards every "-" follows a "+" and every letter x after a sign has the coefficient 1.
std::string SignsToPieces(std::string s) {
  s = ZeichenReduzieren(s, "-", "%");
  s = ZeichenReduzieren(s, "+x", "+1x");
  s = ZeichenReduzieren(s, "%x", "%1x");
  return ZeichenReduzieren(s, "%", "+-");
}

// Reads the form that every term text has, and most typed terms once their brackets are rewritten:
// terms joined by single signs, one also before the first and after the last, each an optional
// number (digits with at most one "."), then x or x^n with n from 1 to 42 written without a leading
// 0, with blanks between these parts. The stepwise reading leaves such a number as it stands and
// makes each power exactly n letters x, so each term adds its number to the sum of its power, in
// the order of the terms; reading it directly spares the power passes over a term text for every
// partial product of the bracket rewriting. False where the text has another form.
bool ReadTermForm(std::string_view s, PolynomT& sums) {
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < s.size() && s[i] == ' ') ++i;
  };
  const auto at = [&](char c) { return i < s.size() && s[i] == c; };
  skipBlanks();
  bool negative = false;
  if (at('+') || at('-')) {
    negative = s[i++] == '-';
    skipBlanks();
  }
  // A sign at the end signs nothing: its piece reads as 0.
  while (i < s.size()) {
    const std::size_t number = i;
    std::size_t points = 0;
    for (; i < s.size() && (IsDigit(s[i]) || s[i] == '.'); ++i) points += s[i] == '.';
    const std::size_t numberLength = i - number;
    if (points > 1 || (numberLength > 0 && numberLength == points)) return false;
    skipBlanks();
    std::size_t power = 0;
    if (at('x')) {
      ++i;
      skipBlanks();
      power = 1;
      if (at('^')) {
        ++i;
        skipBlanks();
        const std::size_t exponent = i;
        for (power = 0; i < s.size() && IsDigit(s[i]); ++i) power = 10 * power + (s[i] - '0');
        if (i == exponent || i - exponent > 2 || s[exponent] == '0' ||
            power > static_cast<std::size_t>(kMaxPower))
          return false;
        skipBlanks();
      }
    } else if (numberLength == 0) {
      return false;
    }
    double v = numberLength == 0 ? 1.0 : text::Val(s.substr(number, numberLength));
    if (negative && v != 0.0) v = -v;
    sums.Koeff[power] += v;
    if (i == s.size()) return true;
    if (!at('+') && !at('-')) return false;
    negative = s[i++] == '-';
    skipBlanks();
  }
  return true;
}

}  // namespace

void StepwiseString2Poly(PolynomT& P, std::string s, bool& ok) {
  CoreContext::Instanz().wzaehler = 0;
  ok = true;
  for (int d = 0; d <= 9; ++d)
    if (text::InStr(s, "x" + text::Str(std::int32_t{d})) > 0) ok = false;

  s = FehlzeichenKillen(s);
  static const std::array<std::pair<const char*, const char*>, 7> kReductions{{
      {"++", "+"},
      {"+-", "-"},
      {"-+", "-"},
      {"--", "+"},
      {"*", ""},
      {"^+", "^"},
      {"^^", "^"},
  }};
  for (const auto& [sought, replacement] : kReductions)
    s = ZeichenReduzieren(s, sought, replacement);
  s = SignsToPieces(PowersToLetters(s));
  if (text::InStr(text::Left(s, 1), "x") == 1) s = "1" + s;
  if (!ok) return;

  PolynomT sums;
  s = "+" + s;
  for (std::size_t start = 1; start <= s.size();) {
    std::size_t end = s.find('+', start);
    if (end == std::string::npos) end = s.size();
    const std::string_view piece = std::string_view(s).substr(start, end - start);
    const double v = text::Val(piece);
    const std::size_t p = text::InStr(piece, "x");
    const std::size_t power = p == 0 ? 0 : piece.size() - p + 1;
    if (power > static_cast<std::size_t>(kMaxPower)) {
      ok = false;
      return;
    }
    sums.Koeff[power] += v;
    start = end + 1;
  }
  if (!sums.AllFinite()) {
    ok = false;
    return;
  }
  P.Koeff = sums.Koeff;
}

std::string FehlzeichenKillen(const std::string& s) {
  static const CharSet kTermCharacters("0123456789+-x*.^");
  std::string result;
  for (char c : s)
    if (kTermCharacters.Has(c)) result += c;
  return result;
}

std::string ZeichenReduzieren(std::string s, const std::string& sought,
                              const std::string& replacement) {
  if (sought.empty()) return s;
  const std::size_t first = text::InStr(s, sought);
  if (first == 0) return s;
  // The text is written out character by character; the written part never holds sought, so the
  // first occurrence is always the one that the last written character completes. A replacement
  // is written the same way, since it may complete an occurrence with what stands before it. This
  // replaces exactly as the search from the start would, without moving the rest of the text for
  // every occurrence.
  std::string written = s.substr(0, first - 1);
  std::string pending;
  std::size_t replacements = 0;
  auto write = [&](char c) {
    written += c;
    if (text::EndsWith(written, sought)) {
      written.resize(written.size() - sought.size());
      pending.insert(pending.end(), replacement.rbegin(), replacement.rend());
      ++replacements;
    }
  };
  // Once the written part ends in sought.size() - 1 characters of s unchanged, an occurrence that
  // the next characters complete lies in s itself, so the search in s finds it and the text up to
  // it is written at once.
  const std::size_t overlap = sought.size() - 1;
  std::size_t unchanged = written.size();
  std::size_t i = first - 1;
  while (i < s.size()) {
    if (unchanged >= overlap) {
      const std::size_t next = text::InStr(i - overlap + 1, s, sought);
      const std::size_t last = next == 0 ? s.size() : next - 1 + overlap;
      written.append(s, i, last - i);
      unchanged += last - i;
      i = last;
      if (i == s.size()) break;
    }
    const std::size_t before = replacements;
    write(s[i++]);
    while (!pending.empty()) {
      const char c = pending.back();
      pending.pop_back();
      write(c);
    }
    unchanged = replacements == before ? unchanged + 1 : 0;
  }
  return written;
}

void String2Poly(PolynomT& P, std::string s, bool& ok) {
  PolynomT sums;
  if (!ReadTermForm(s, sums)) {
    StepwiseString2Poly(P, std::move(s), ok);
    return;
  }
  CoreContext::Instanz().wzaehler = 0;
  ok = sums.AllFinite();
  if (ok) P.Koeff = sums.Koeff;
}

void Whilekontrolle(bool& ok) {
  auto& context = CoreContext::Instanz();
  ++context.wzaehler;
  if (context.wzaehler > 500) ok = false;
}

}  // namespace Parser
