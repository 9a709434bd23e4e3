// What the back end hands the world: the event stream, log, settings
// store, randomness, resources, clock, audio, haptics, input and screen.
// The world does not own them; the app (or a test fixture) does.
#pragma once

namespace eng {

class EventSink;
class Log;
class Prefs;
class Random;
class Resources;
class Clock;
class AudioDevice;
class HapticsDevice;
class Input;
struct Screen;
class AdPlatform;
class AnalyticsPlatform;
class SystemPlatform;

struct Services {
  EventSink* events = nullptr;
  Log* log = nullptr;
  Prefs* prefs = nullptr;
  Random* random = nullptr;
  Resources* resources = nullptr;
  Clock* clock = nullptr;
  AudioDevice* audio = nullptr;
  HapticsDevice* haptics = nullptr;
  Input* input = nullptr;
  Screen* screen = nullptr;
  // Optional: a back end that leaves these empty gets the simulated or
  // local versions (AdsOf, AnalyticsOf, SystemOf).
  AdPlatform* ads = nullptr;
  AnalyticsPlatform* analytics = nullptr;
  SystemPlatform* system = nullptr;
};

}  // namespace eng
