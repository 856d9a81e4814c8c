#pragma once

/// The game's pages on the web. Their addresses are build settings (KINDLEHEART_PRIVACY_POLICY_URL,
/// KINDLEHEART_STORE_PAGE_URL, KINDLEHEART_DEVELOPER_PAGE_URL); one left empty is logged and opens nothing.
namespace kh {

void openPrivacyPolicy();
/// The game's own page in the app store.
void openStorePage();
/// The store's list of all the maker's games.
void openDeveloperPage();

}  // namespace kh
