/* Gathers GoogleTest, GoogleMock and common standard headers, and sets GTEST_HAS_PTHREAD ahead of
   them, because GoogleTest reads it while being included. */
#define GTEST_HAS_PTHREAD 1

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
