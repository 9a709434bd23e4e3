// libFuzzer target: any bytes as a configuration document, then every
// member as a case list and as a whole number. Nothing may crash or trip a
// sanitizer; a case list entry is either a number or ends the walk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdController.h"
#include "ads/Ads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Ads ads;
  std::vector<std::string> problems;
  if (!ParseAdsDocument(text, ads, problems)) return 0;
  for (const AdsMember& m : AdsMembers()) {
    const std::string& value = ads.*m.field;
    (void)ParseWholeNumber(value);
    for (const std::string& entry : SplitCaseList(value))
      if (!ParseWholeNumber(entry)) break;
  }
  Ads back;
  problems.clear();
  if (!ParseAdsDocument(AdsToJson(ads), back, problems)) __builtin_trap();
  return 0;
}
