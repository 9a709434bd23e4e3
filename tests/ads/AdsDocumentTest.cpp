// The configuration document's reading: members of the wrong kind keep
// their defaults, one line each; whole numbers are whole numbers.
#include <gtest/gtest.h>

#include "ads/Ads.h"

namespace {

TEST(AdsDocument, MembersOfTheWrongKindKeepTheirDefaultsWithOneLineEach) {
  Ads ads;
  std::vector<std::string> problems;
  ASSERT_TRUE(ParseAdsDocument(
      R"({"adsSwitch": 0, "onMainMenu": ["2"], "onGameover": null, "fbAppID": "123", "unknown": 5, "onPlaying": ""})",
      ads, problems));
  EXPECT_EQ(ads.adsSwitch, "1");
  EXPECT_EQ(ads.onMainMenu, "1+2+3+21");
  EXPECT_EQ(ads.onGameover, "6+5+1+2+3+21");
  EXPECT_EQ(ads.fbAppID, "123");
  EXPECT_EQ(ads.onPlaying, "");  // text, if empty: the walk finds nothing to show
  EXPECT_EQ(problems.size(), 3u);
}

TEST(AdsDocument, WhatIsNotAnObjectIsRefused) {
  for (const char* text : {"", "[]", "\"x\"", "{", "{\"a\":1,}", "null", "\xff\xfe{}"}) {
    Ads ads;
    std::vector<std::string> problems;
    EXPECT_FALSE(ParseAdsDocument(text, ads, problems)) << text;
  }
}

// A hostile server can nest as deep as the download cap allows; the reader
// must neither overflow its stack nor lose the members around it.
TEST(AdsDocument, ADocumentNestedAsDeepAsTheCapAllowsIsReadSafely) {
  const std::string deep = std::string(30000, '[') + std::string(30000, ']');
  Ads ads;
  std::vector<std::string> problems;
  ASSERT_TRUE(ParseAdsDocument(R"({"onPlaying": )" + deep + R"(, "fbAppID": "42"})", ads, problems));
  EXPECT_EQ(ads.fbAppID, "42");
  EXPECT_EQ(problems.size(), 1u);
}

TEST(AdsDocument, OnlyPlainWholeNumbersParse) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  for (const Case& c :
       {Case{"10", 10}, Case{"-1", -1}, Case{"0", 0}, Case{"10.5", std::nullopt}, Case{"", std::nullopt},
        Case{" 3", std::nullopt}, Case{"3 ", std::nullopt}, Case{"x", std::nullopt}, Case{"99999999999", std::nullopt}})
    EXPECT_EQ(ParseWholeNumber(c.text), c.value) << c.text;
}

TEST(AdsDocument, TheWrittenDocumentReadsBackTheSame) {
  Ads ads;
  ads.onRewarded = "11+20";
  ads.appLink = "com.example \"quoted\"";
  Ads back;
  std::vector<std::string> problems;
  ASSERT_TRUE(ParseAdsDocument(AdsToJson(ads), back, problems));
  EXPECT_EQ(back.onRewarded, "11+20");
  EXPECT_EQ(back.appLink, ads.appLink);
}

}  // namespace
