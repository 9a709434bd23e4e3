// Prints every event as one JSON line on stdout: the event stream the
// driver, the scenarios and a person at the terminal read.
#pragma once

#include <iostream>

#include "platform/util/Events.h"

class StdoutPrinter : public eng::EventSink {
 public:
  using eng::EventSink::Emit;
  void Emit(const eng::Event& e) override { std::cout << eng::EventToJson(e) << '\n'; }
};
