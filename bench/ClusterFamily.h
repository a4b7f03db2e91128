#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Functions of degree sum 20 as a user might type them, drawn from a fixed seed so that every
// build measures the same ones: clusters of six to eight zeros or poles 10^-7 to 10^-5 apart
// beside isolated ones, multiple factors and complex pairs, on numbers of 0 to 6 decimals.
struct TypedFunction {
  std::string zaehler;
  std::string nenner;
};

std::vector<TypedFunction> ClusterFamily(int count, std::uint64_t seed = 44);
