// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A test fixture that plays script lines against a started program, so that a
// table of cases can use the driver's verbs and expectations.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "script/driver.h"

namespace vk::test {

class ScriptFixture : public ::testing::Test {
protected:
  // Starts the program as the driver starts it (loader, then the main menu).
  void startProgram() {
    std::istringstream none;
    std::ostringstream err;
    ASSERT_EQ(d.run(none, "-", err), 0) << err.str();
  }
  void SetUp() override { startProgram(); }
  // Plays script lines; a failed expectation fails the test with its line and
  // the case it belongs to.
  void play(const std::string &lines, const std::string &what = "") {
    std::istringstream in(lines);
    std::string text;
    while (std::getline(in, text)) {
      ++line_;
      try {
        d.line(text, line_);
      } catch (const script::ScriptError &e) {
        ADD_FAILURE() << (what.empty() ? "" : what + ": ") << "line " << e.line << " (" << text
                      << "): " << e.message;
        return;
      }
    }
  }
  script::Driver d;
  int line_ = 0;
};

} // namespace vk::test
