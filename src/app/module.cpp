/*
 * Brings the game up, for a program that calls startModule() or for a Java VM that loads the
 * library. The catalogue is filled before the application object is made, and startAtScreen()
 * later looks its screen up there, sets its globals and opens it.
 */
#include "app/module.h"

#include <memory>

#include "app/screens.h"
#include "engine/base/log.h"
#include "runtime/bridge/java.h"
#include "runtime/catalogue.h"
#include "runtime/game_application.h"

namespace kh {

Application& startModule() {
  static std::unique_ptr<GameApplication> application;
  logDebug("main: starting the game module");
  fillCatalogue();
  // The new application is built before the old one is destroyed. References returned by earlier
  // calls end here.
  application = std::make_unique<GameApplication>();
  return *application;
}

bool startAtScreen(std::string_view className) {
  if (!hasScreen(className)) return false;
  prepareDirectStart(className);
  return openScreen(className, kDirect);
}

}  // namespace kh

// Called by a Java VM when it loads the library.
extern "C" [[gnu::visibility("default")]] int JNI_OnLoad(void* vm, void* /*reserved*/) {
  const int jniVersion = kh::connectJavaVm(vm);
  kh::startModule();
  return jniVersion;
}
