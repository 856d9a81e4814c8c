/*
 * Opens the game's web pages through one helper, which first checks that there is an address.
 */
#include "frontend/web_pages.h"

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "frontend/web_addresses.h"

namespace kh {
namespace {

// `page` serves the log line only; `address` decides what opens.
void openPage(std::string_view page, const std::string& address) {
  if (address.empty()) {
    logError("this build has no address for the {}", page);
    return;
  }
  engine().openUrl(address);
}

}  // namespace

void openPrivacyPolicy() { openPage("privacy policy", kPrivacyPolicyAddress); }
void openStorePage() { openPage("store page", kStorePageAddress); }
void openDeveloperPage() { openPage("developer page", kDeveloperPageAddress); }

}  // namespace kh
