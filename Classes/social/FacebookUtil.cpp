/*
 * Builds the requests to the host and keeps its login answer as the current user record. An answer
 * enters through acceptLogin, which sets the login flag in DataHandle before parseUserInfo
 * replaces the record.
 */
#include "social/FacebookUtil.h"

#include "app/HostBridge.h"
#include "data/DataHandle.h"

FacebookUtil* FacebookUtil::getInstance() {
  static FacebookUtil instance;
  return &instance;
}

void FacebookUtil::parseUserInfo(const engine::Value& value) {
  auto info = engine::makeRef<UserInfo>();
  if (value.isDict()) {
    info->userName = value["mUserName"].asString();
    info->userId = value["mUserId"].asString();
    info->headPicPath = value["mHeadPicPath"].asString();
    // Tells only that the answer was a dictionary; the texts in it are not checked here.
    info->parsed = true;
  }
  setUserInfo(info);
}

void FacebookUtil::acceptLogin(const engine::Value& value) {
  DataHandle::getInstance()->setFacebookLogin(true);
  parseUserInfo(value);
}

void callFacebook(const std::string& eventcode, const std::string& toBeCalled, const std::string& info) {
  engine::ValueMap params{{"eventcode", engine::Value(eventcode)}};
  if (!toBeCalled.empty()) params["to_be_called"] = engine::Value(toBeCalled);
  if (!info.empty()) params["info"] = engine::Value(info);
  HostBridge::send("callFacebook", params);
}
