#pragma once

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "Rundungsfaelle.h"

// Functions whose value table holds f, f' or f'' on a rounding boundary at a point that its Double
// only lies beside, with the rows the table shows for them; see data/make_value_ties.py.
struct Wertefall {
  std::string name, zaehler, nenner;
  int stellen = 0;
  // The x row and the rows of f, f' and f'', each text at the critical points in ascending order.
  std::array<std::vector<std::string>, 4> zeilen;
};

inline std::vector<Wertefall> Wertefaelle(const char* path) {
  std::vector<Wertefall> rows;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> c = rundungsfaelle::Split(line, '\t');
    Wertefall w{c.at(0), c.at(1), c.at(2), std::stoi(c.at(3)), {}};
    for (std::size_t r = 0; r < 4; ++r) w.zeilen[r] = rundungsfaelle::Split(c.at(4 + r), ' ');
    rows.push_back(std::move(w));
  }
  return rows;
}
