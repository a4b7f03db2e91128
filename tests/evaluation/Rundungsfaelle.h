#pragma once

#include <array>
#include <cstddef>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Faktorzerlegung.h"
#include "algebra/Zahlen.h"

// Functions whose shown numbers lie on rounding boundaries or beside points they must not be taken
// for, with the numbers shown for them; see data/make_rounding_ties.py and
// data/make_close_zeros.py for how the rows are made.
struct Rundungsfall {
  std::string name, zaehler, nenner;
  int stellen = 0;
  std::vector<std::string> nullstellen, luecken, kritisch;
  std::vector<std::pair<std::string, int>> zaehlerFaktoren, nennerFaktoren;
  // "power:coefficient" for each coefficient other than 0; nothing where no asymptote is shown.
  std::optional<std::vector<std::string>> asymptote;
  // The value table's f, f' and f'' at the critical x, where the row holds them; "" for a cell
  // left empty.
  std::optional<std::array<std::vector<std::string>, 3>> werte;
};

// What the window shows of one function.
struct Rundungsanzeige {
  std::string nullstellen, luecken, zaehlerForm, nennerForm;
  std::optional<std::string> asymptote;
  // The value table's rows x, f, f' and f''.
  std::array<std::vector<std::string>, 4> tabelle;
  bool zaehlerKonstant = false;
};

namespace rundungsfaelle {

inline std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string p; std::getline(in, p, sep);)
    if (!p.empty() || sep == '\t') parts.push_back(p);
  return parts;
}

inline std::vector<std::pair<std::string, int>> Faktoren(const std::string& s) {
  std::vector<std::pair<std::string, int>> v;
  for (const std::string& p : Split(s, ' ')) {
    const std::size_t colon = p.find(':');
    v.emplace_back(p.substr(0, colon), std::stoi(p.substr(colon + 1)));
  }
  return v;
}

inline std::vector<std::string> Linearfaktoren(const std::vector<std::pair<std::string, int>>& f) {
  std::vector<std::string> t;
  for (const auto& [z, m] : f) {
    const int sign = z == "0" ? 0 : z[0] == '-' ? -1 : 1;
    t.push_back(Zahl::Linearfaktortext(sign, sign < 0 ? z.substr(1) : z, m));
  }
  return t;
}

// The summands of a display term text as "power:coefficient".
inline std::vector<std::string> Summanden(const std::string& term) {
  std::vector<std::string> s;
  if (term == "0") return s;
  std::size_t p = 0;
  while (p < term.size()) {
    std::size_t e = term.find("  ", p);
    if (e == std::string::npos) e = term.size();
    std::string t = term.substr(p, e - p);
    p = e + 2;
    bool negativ = false;
    if (t.rfind("- ", 0) == 0 || t.rfind("+ ", 0) == 0) {
      negativ = t[0] == '-';
      t.erase(0, 2);
    }
    const std::size_t x = t.find('x');
    std::string betrag = t.substr(0, x);
    int potenz = 0;
    if (x != std::string::npos) {
      if (betrag.empty()) betrag = "1";
      potenz = x + 1 < t.size() ? std::stoi(t.substr(x + 2)) : 1;
    }
    s.push_back(std::to_string(potenz) + ":" + (negativ && betrag != "0" ? "-" : "") + betrag);
  }
  return s;
}

// A table row's cells, blank-separated, an empty cell written "-" as the tables write it.
inline std::string Zeile(const std::vector<std::string>& zellen) {
  std::string z;
  for (const std::string& c : zellen) z += (z.empty() ? "" : " ") + (c.empty() ? "-" : c);
  return z;
}

}  // namespace rundungsfaelle

inline std::vector<Rundungsfall> Rundungsfaelle(const char* path) {
  using namespace rundungsfaelle;
  std::ifstream in(path);
  std::vector<Rundungsfall> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> c = Split(line, '\t');
    const bool mitWerten = c.size() > 10;
    c.resize(13);
    Rundungsfall r{c[0],
                   c[1],
                   c[2],
                   std::stoi(c[3]),
                   Split(c[4], ' '),
                   Split(c[5], ' '),
                   Split(c[6], ' '),
                   Faktoren(c[7]),
                   Faktoren(c[8]),
                   std::nullopt,
                   std::nullopt};
    if (c[9] != "-") r.asymptote = Split(c[9], ' ');
    if (mitWerten) {
      r.werte.emplace();
      for (std::size_t i = 0; i < 3; ++i)
        for (const std::string& w : Split(c[10 + i], ' '))
          (*r.werte)[i].push_back(w == "-" ? "" : w);
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

// Every difference between what is shown and the row.
inline std::vector<std::string> Abweichungen(const Rundungsfall& r, const Rundungsanzeige& a) {
  using namespace rundungsfaelle;
  std::vector<std::string> d;
  if (!a.zaehlerKonstant && a.nullstellen != Zahl::Zahlfeldtext(r.nullstellen))
    d.push_back("zeros " + a.nullstellen);
  if (a.luecken != Zahl::Zahlfeldtext(r.luecken)) d.push_back("gaps " + a.luecken);
  if (a.tabelle[0] != r.kritisch) d.push_back("critical x " + Zeile(a.tabelle[0]));
  if (Zerlege(a.zaehlerForm).linear != Linearfaktoren(r.zaehlerFaktoren))
    d.push_back("numerator form " + a.zaehlerForm);
  if (Zerlege(a.nennerForm).linear != Linearfaktoren(r.nennerFaktoren))
    d.push_back("denominator form " + a.nennerForm);
  if (a.asymptote.has_value() != r.asymptote.has_value() ||
      (a.asymptote && Summanden(*a.asymptote) != *r.asymptote))
    d.push_back("asymptote " + a.asymptote.value_or("none"));
  if (r.werte)
    for (std::size_t i = 0; i < 3; ++i)
      if (a.tabelle[i + 1] != (*r.werte)[i])
        d.push_back(std::string(i == 0   ? "f"
                                : i == 1 ? "f'"
                                         : "f''") +
                    " row " + Zeile(a.tabelle[i + 1]) + " instead of " + Zeile((*r.werte)[i]));
  return d;
}
