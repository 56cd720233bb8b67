/*
 * Brings the game up: makes sure the director has a view, fits the design area to that view's
 * frame, sets the frame rate, then fills and shows the loading scene. The later hooks only stop
 * and restart the frame loop and flush the user defaults.
 */
#include "app/AppDelegate.h"

#include "app/GameLoading.h"
#include "app/ScreenFit.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"

using namespace engine;

bool AppDelegate::applicationDidFinishLaunching() {
  Director* director = Director::getInstance();
  View* view = director->getView();
  // A view that already exists keeps its own frame size; 480 by 800 is only for the window made
  // here.
  if (!view) {
    RefPtr<View> window = View::create("Drupelle");
    window->setFrameSize(480, 800);
    director->setView(window);
    view = window;
  }
  Size design = designResolutionForFrame(view->getFrameSize());
  view->setDesignResolutionSize(design.width, design.height, ResolutionPolicy::SHOW_ALL);
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 60);

  RefPtr<GameLoading> loading = GameLoading::create();
  if (loading) {
    loading->runWithLayer();
    showScene(loading);
  }
  return true;
}

void AppDelegate::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

void AppDelegate::applicationWillTerminate() { UserDefault::getInstance()->flush(); }
