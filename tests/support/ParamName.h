#pragma once
// Names each case of a parameterised suite after its parameter, so lists
// and failures read "Encodings/TileMapFixture.ReadsLayers/zlib" and not
// ".../2". A parameter names itself when it is a string, else by its
// `name` field (letters and digits only, as gtest requires).
#include <gtest/gtest.h>

#include <string>

struct ParamName {
  std::string operator()(const ::testing::TestParamInfo<const char*>& info) const { return info.param; }
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};
