#include "app/module.h"

#include "engine/scene/director.h"

namespace kh {
namespace {

class EmptyApplication : public Application {
  bool launch() override {
    director().replaceScene(std::make_shared<Scene>());
    return true;
  }
  void enterBackground() override { director().pause(); }
  void enterForeground() override { director().resume(); }
};

}  // namespace

Application& startModule() {
  static EmptyApplication application;
  return application;
}

bool startAtScreen(std::string_view /*className*/) { return false; }

}  // namespace kh
