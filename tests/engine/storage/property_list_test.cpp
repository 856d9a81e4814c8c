/*
 * Parses a small property list and checks that values convert where they can and that a wrong kind
 * or missing key throws.
 */
#include "engine/storage/property_list.h"

#include <gtest/gtest.h>

#include "engine/storage/parse_asset.h"

namespace kh {
namespace {

TEST(PropertyList, ReadsNestedValuesAndRefusesTheWrongKind) {
  // Blanks inside the integer are tolerated, numeric text can be read as a number, and the escaped
  // ampersand is decoded.
  const Property list = Property::parse(R"(<?xml version="1.0"?>
    <plist version="1.0"><dict>
      <key>items</key>
      <array> <true/> <integer> -3 </integer> <string>2.5</string> <string>a &amp; b</string> </array>
    </dict></plist>)");
  const Property::Array& items = list["items"].array();
  ASSERT_EQ(items.size(), 4);
  EXPECT_TRUE(items[0].flag());
  EXPECT_EQ(items[1].number(), -3);
  EXPECT_EQ(items[2].number(), 2.5f);
  EXPECT_EQ(items[3].text(), "a & b");
  EXPECT_THROW(items[3].number(), DamagedAsset);
  EXPECT_THROW(list["absent"], DamagedAsset);
}

}  // namespace
}  // namespace kh
