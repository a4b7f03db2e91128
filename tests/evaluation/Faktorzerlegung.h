#pragma once

#include <string>
#include <vector>

// The pieces of a factor form: the rest text in front (empty when there is none), the linear
// factors, and the constant factor behind (empty when there is none).
struct Faktorzerlegung {
  std::string rest;
  std::vector<std::string> linear;
  std::string konstante;
};

inline Faktorzerlegung Zerlege(const std::string& form) {
  Faktorzerlegung z;
  std::vector<std::string> pieces;
  for (std::size_t p = 0;;) {
    const std::size_t e = form.find(" * ", p);
    pieces.push_back(form.substr(p, e == std::string::npos ? std::string::npos : e - p));
    if (e == std::string::npos) break;
    p = e + 3;
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::string t = pieces[i];
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    if (t.rfind("( x", 0) == 0 || t == "x" || t.rfind("x^", 0) == 0) {
      z.linear.push_back(t);
    } else if (i == 0) {
      z.rest = t;
    } else {
      z.konstante = t;
    }
  }
  return z;
}
