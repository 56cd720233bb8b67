#pragma once
// The loading scene: shows the loading layout, then decodes every preload
// picture in the background and enters the main menu on the last one.
#include "app/LayoutBound.h"
#include "app/SceneBase.h"
#include "engine/base/Value.h"

class GameLoading : public SceneBase, public LayoutBound {
 public:
  static engine::RefPtr<GameLoading> create();
  GameLoading();
  ~GameLoading() override;

  void runWithLayer() override;
  void loadInfo(engine::Ref* sender);
  void plistImageAsyncCallback(engine::Ref* image);
  void loginCallback(engine::Ref* sender, const engine::Value& value);

  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;

  int maxLoadNum = 0;
  int nowLoadNum = 0;

 private:
  void showProgress();
  // The fill of the loading bar, scaled across as pictures arrive.
  engine::RefPtr<engine::Node> mLoadingBar;
};
