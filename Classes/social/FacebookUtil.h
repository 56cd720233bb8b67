#pragma once
// Holds the social login's user record for the whole run.
#include <string>

#include "engine/base/Value.h"
#include "social/UserInfo.h"

class FacebookUtil {
 public:
  static FacebookUtil* getInstance();

  // A new record from the host's answer; it replaces the current one even
  // when the answer is not a map (then it stays empty and unparsed).
  void parseUserInfo(const engine::Value& value);
  // The host's "loginCallback": the player is logged in for this run, and
  // the answer becomes the user record.
  void acceptLogin(const engine::Value& value);
  void setUserInfo(UserInfo* info) { userInfo_ = info; }
  UserInfo* getUserInfo() const { return userInfo_.get(); }

 private:
  engine::RefPtr<UserInfo> userInfo_;
};

// Asks the host to log in or out; absent texts are left out of the message.
void callFacebook(const std::string& eventcode, const std::string& toBeCalled = "", const std::string& info = "");
