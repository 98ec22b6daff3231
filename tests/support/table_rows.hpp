#pragma once

// Table rows print as their names: in a failed case's message and in the
// case's own name. A row names itself with a `name` field.

#include <ostream>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

// The rows live in each test file's unnamed namespace, where the printer
// must be too for GoogleTest to find it, so it is declared in one here.
namespace {
template <typename Row>
requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
}  // namespace

// The name generator for INSTANTIATE_TEST_SUITE_P: a row's `name`, or a
// parameter that is itself a name.
struct RowName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    if constexpr (std::is_convertible_v<Param, const char*>)
      return std::string(info.param);
    else
      return std::string(info.param.name);
  }
};
