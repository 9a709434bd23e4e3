// What one activity button shows in one episode: its picture and the
// number of its name text ("ACTSELECT" + episode + unlockTextIndex).
#pragma once

#include <string>

struct ActivityButtonStats {
  std::string Render;       // picture sprite
  int lockTextIndex = 0;    // kept with the data; nothing reads it
  int unlockTextIndex = 0;  // name text number
};
