/*
 * Raises the world's ad flags from one device reading and never clears them; an "Android OS 8."
 * match limits ads without marking the device low end.
 */
#include "ads/VeskDeviceSettings.h"

#include "ads/AdConstants.h"
#include "platform/engine/World.h"
#include "platform/system/System.h"

void VeskDeviceSettings::LowDeviceCheck() {
  AdConstants& ads = AdConstants::Of(world());
  const eng::DeviceInfo d = eng::SystemOf(world()).Device();
  // A level of 0 or below does not count as low, while 0.1 does.
  const bool lowBattery = d.batteryLevel > 0 && d.batteryLevel < 0.2f;
  if (d.systemMemoryMb < 1024 || lowBattery || d.graphicsMemoryMb < 1024) {
    ads.isLowEndDevice = true;
    ads.limitAds = true;
  }
  if (d.operatingSystem.find("Android OS 8.") != std::string::npos) ads.limitAds = true;
}
