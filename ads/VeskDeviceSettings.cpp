/*
 * Checks the device's memory, battery and system version, and raises shared AdConstants flags that
 * it never lowers again.
 */
#include "ads/VeskDeviceSettings.h"

#include "ads/AdConstants.h"
#include "platform/engine/World.h"
#include "platform/system/System.h"

void VeskDeviceSettings::LowDeviceCheck() {
  const eng::DeviceInfo d = eng::SystemOf(world()).Device();
  // A level of 0 or below is not counted as low: 0.15 is, 0 is not.
  const bool lowBattery = d.batteryLevel > 0 && d.batteryLevel < 0.2f;
  if (d.systemMemoryMb < 1024 || lowBattery || d.graphicsMemoryMb < 1024) {
    AdConstants::isLowEndDevice = true;
    AdConstants::limitAds = true;
  }
  if (d.operatingSystem.find("Android OS 8.") != std::string::npos) AdConstants::limitAds = true;
}
