#pragma once
// Checks on the error lines a LogCapture collected.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/LogCapture.h"

// Exactly `count` error lines, line `index` holding every one of `parts`.
inline ::testing::AssertionResult errorLineHolds(const LogCapture& log, size_t count, size_t index,
                                                 std::initializer_list<std::string> parts) {
  if (log.errors.size() != count)
    return ::testing::AssertionFailure() << log.errors.size() << " error lines, expected " << count;
  for (const std::string& part : parts)
    if (log.errors[index].find(part) == std::string::npos)
      return ::testing::AssertionFailure() << "\"" << log.errors[index] << "\" lacks \"" << part << "\"";
  return ::testing::AssertionSuccess();
}

// Exactly one error line, holding every one of `parts`.
inline ::testing::AssertionResult oneErrorLineHolds(const LogCapture& log, std::initializer_list<std::string> parts) {
  return errorLineHolds(log, 1, 0, parts);
}
