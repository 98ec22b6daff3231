#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "table_rows.hpp"
#include "window_driver.hpp"

// Every behaviour test starts on a fresh window, driven through `w`.
class Window : public ::testing::Test {
 protected:
  Window() : driver_(behaviour::OpenWindow()), w(*driver_) {}
  void SetUp() override { ASSERT_TRUE(w.Ready()) << "the window did not become active"; }

 private:
  std::unique_ptr<behaviour::WindowDriver> driver_;

 protected:
  behaviour::WindowDriver& w;
};
