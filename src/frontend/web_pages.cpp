#include "frontend/web_pages.h"

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace kh {
namespace {

void openPage(std::string_view page, const std::string& address) {
  if (address.empty()) {
    logError("this build has no address for the {}", page);
    return;
  }
  engine().openUrl(address);
}

}  // namespace

void openPrivacyPolicy() { openPage("privacy policy", KINDLEHEART_PRIVACY_POLICY_URL); }
void openStorePage() { openPage("store page", KINDLEHEART_STORE_PAGE_URL); }
void openDeveloperPage() { openPage("developer page", KINDLEHEART_DEVELOPER_PAGE_URL); }

}  // namespace kh
